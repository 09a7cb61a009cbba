// Scenario status, registration confirmation, acknowledgements and free text.

#include "codec_support.h"

#include "reading_p.h"

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// Serialises the whole telegram and cuts out its payload. toObject() gives an empty object when
// "data" is absent or no object, so a telegram that wrote no payload fails the comparison in the
// calling test.
QJsonObject payloadOf(YRATelegram &telegram)
{
    return telegram.toJson().value(QStringLiteral("data")).toObject();
}

// Reads data into a record holding `before`, from a false flag: every reader here that finds its
// members ends with bOk true and the record `expected`.
template <typename Record>
void expectRead(RecordReader<Record> reader, const QJsonObject &data, Record before, const Record &expected)
{
    // Starting from false means a true verdict can come from the reader alone. The record came in
    // by value, so the reader works on this helper's own copy and the caller can pass a temporary.
    bool ok = false;
    reader(data, before, ok);
    EXPECT_TRUE(ok) << yratest::compact(data);
    EXPECT_EQ(before, expected) << yratest::compact(data);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The telegrams.

TEST(StatusTelegrams, FreshTelegramsHoldTheirValueZeroEnumerators)
{
    EXPECT_EQ(ExAnmeldebestaetigung().anBestaetigungsdaten.error, L45_AnmeldebestaetigungFehlercode::Ok);
    const ExTqTechnischeQuittung tq;
    EXPECT_EQ(tq.technischeDaten.status, INV);
    EXPECT_TRUE(tq.technischeDaten.beschreibung.isEmpty());
    EXPECT_EQ(EXStatus().status, Szenarstatus::Inaktiv);
}

TEST(StatusTelegrams, ACopyIsIndependent)
{
    ExAqFreitextmeldung source;
    source.freitextDaten.text = QStringLiteral("Feuer frei");
    source.sender = QStringLiteral("YRA7");
    ExAqFreitextmeldung copy = source;
    // The two are compared while they should still be equal; after this the copy gets another text
    // and the source must keep its own.
    EXPECT_EQ(copy.toJson(), source.toJson());
    copy.freitextDaten.text = QStringLiteral("Halt");
    EXPECT_EQ(source.freitextDaten.text, QStringLiteral("Feuer frei"));
}

TEST(StatusTelegrams, EachWritesTheEnvelopeAndItsPayload)
{
    EXStatus status;
    status.status = Szenarstatus::Gestoppt;
    ExAnmeldebestaetigung confirmation;
    confirmation.anBestaetigungsdaten.error = L45_AnmeldebestaetigungFehlercode::Doppelt;
    ExTqTechnischeQuittung technical;
    // Aggregate initialisation goes by position: the status first, then beschreibung.
    technical.technischeDaten = {DAT, QStringLiteral("Beschreibung technischer Status")};
    ExAqFreitextmeldung freeText;
    freeText.freitextDaten.text = QStringLiteral("Grüße");
    ExMqManuelleQuittung manual;
    manual.mqManuelleQuittungDaten.feuerkampfreferenz = QStringLiteral("FK-12");

    // The rows point to the telegrams above through their common base, so one loop serves five
    // types and toJson() is dispatched to each one's own override. The telegrams are locals that
    // outlive the table.
    const struct {
        EXTelegramBase *telegram;
        const char *type;
        int typeId;
        const char *payload;
    } cases[] = {
        {&status, "EXStatus", 6, R"({"status": "Gestoppt"})"},
        {&confirmation, "ExAnmeldebestaetigung", 2, R"({"error": "doppelt"})"},
        {&technical, "ExTqTechnischeQuittung", 22,
            R"({"status": "DAT", "beschreibung": "Beschreibung technischer Status"})"},
        {&freeText, "ExAqFreitextmeldung", 23, R"({"text": "Grüße"})"},
        {&manual, "ExMqManuelleQuittung", 24, R"({"feuerkampfReferenz": "FK-12"})"},
    };
    for (const auto &c : cases) {
        c.telegram->receiver = QStringLiteral("lz@x");
        QJsonObject json = c.telegram->toJson();
        EXPECT_EQ(json.value(QStringLiteral("data")).toObject(), obj(c.payload)) << c.type;
        // With the payload compared and removed, the rest has to be exactly the envelope, so an
        // override that adds a stray member beside "data" fails here.
        json.remove(QStringLiteral("data"));
        // The qualified name bypasses the override and gives the base's envelope alone. Both calls
        // must produce equal envelopes, so a value that changes from one call to the next would
        // break this comparison.
        EXPECT_EQ(json, c.telegram->EXTelegramBase::toJson()) << c.type << ": the envelope, nothing else";
        EXPECT_EQ(json.value(QStringLiteral("type")).toString(), QString::fromLatin1(c.type));
        EXPECT_EQ(json.value(QStringLiteral("typeId")), QJsonValue(c.typeId)) << c.type;
        EXPECT_EQ(json.value(QStringLiteral("receiver")).toString(), QStringLiteral("lz@x"));
    }
}

TEST(StatusTelegrams, AValueWithoutTextIsWrittenEmpty)
{
    EXStatus status;
    // The cast makes a value that has no text. The writer must still set the key, with an empty
    // string, rather than drop it or index a table with 4. The scenario test below shows an empty
    // text reading back as Inaktiv, so such a value is not preserved.
    status.status = static_cast<Szenarstatus>(4);
    EXPECT_EQ(payloadOf(status), obj(R"({"status": ""})"));
    status.status = static_cast<Szenarstatus>(-1);
    EXPECT_EQ(payloadOf(status), obj(R"({"status": ""})"));

    ExAnmeldebestaetigung confirmation;
    EXPECT_EQ(payloadOf(confirmation), obj(R"({"error": "ok"})"));
    confirmation.anBestaetigungsdaten.error = static_cast<L45_AnmeldebestaetigungFehlercode>(9);
    EXPECT_EQ(payloadOf(confirmation), obj(R"({"error": ""})"));

    ExTqTechnischeQuittung technical;
    technical.technischeDaten.status = static_cast<Status_L32>(2);
    // An empty description is written too: both members are present whatever their values.
    EXPECT_EQ(payloadOf(technical), obj(R"({"status": "", "beschreibung": ""})"));
}

TEST(StatusTelegrams, ConfirmationPayloadIsWhatTheRecordWriterWrites)
{
    using E = L45_AnmeldebestaetigungFehlercode;
    ExAnmeldebestaetigung confirmation;
    // The fifth value has no text, so the telegram and the record writer have to agree on that
    // case as well as on the named ones.
    for (E error : {E::Ok, E::Doppelt, E::Mehrfach, E::Belegt, static_cast<E>(9)}) {
        confirmation.anBestaetigungsdaten.error = error;
        EXPECT_EQ(payloadOf(confirmation), written(confirmation.anBestaetigungsdaten, anBestaetigungsdatenToJson));
    }
}

// ---------------------------------------------------------------------------------------------------
// Scenario-status texts.

TEST(Szenarstatus, TextsBothWays)
{
    // One table drives both directions, so a text changed on one side only makes its row fail.
    const std::pair<Szenarstatus, const char *> texts[] = {{Szenarstatus::Inaktiv, "Inaktiv"},
        {Szenarstatus::Geplant, "Geplant"}, {Szenarstatus::Aktiv, "Aktiv"}, {Szenarstatus::Gestoppt, "Gestoppt"}};
    for (const auto &[status, text] : texts) {
        EXPECT_EQ(szenarstatusToStr(status), QLatin1String(text));
        EXPECT_EQ(strToSzenarstatus(QLatin1String(text)), status) << text;
    }
    // Qt compares a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(szenarstatusToStr(static_cast<Szenarstatus>(17)), QString());
    // Matching is exact: another case, a trailing space or a missing letter falls back to Inaktiv.
    // The function returns just the enumerator, so a caller cannot tell such a text from a real
    // "Inaktiv".
    for (const QString &text : {QString(), QStringLiteral("aktiv"), QStringLiteral("GEPLANT"), QStringLiteral("Aktiv "),
             QStringLiteral("Gestopt")})
        EXPECT_EQ(strToSzenarstatus(text), Szenarstatus::Inaktiv) << text.toStdString();
}

// ---------------------------------------------------------------------------------------------------
// Readers.

TEST(StatusReaders, ConfirmationRequiresErrorAndLeavesTheRecordWithoutIt)
{
    using E = L45_AnmeldebestaetigungFehlercode;
    // Presence of the key decides the verdict, not its value. null, 3 and "Belegt" in the wrong
    // case all succeed and read as Ok, while {} and the misspelt key "Error" fail. The "belegt"
    // row equals the starting value, so "mehrfach" is the row that shows a text being stored.
    const struct {
        const char *json;
        bool ok;
        E error;
    } cases[] = {
        {"{}", false, E::Belegt},
        {R"({"Error": "ok"})", false, E::Belegt},
        {R"({"error": null})", true, E::Ok},
        {R"({"error": 3})", true, E::Ok},
        {R"({"error": "Belegt"})", true, E::Ok},
        {R"({"error": "belegt"})", true, E::Belegt},
        {R"({"error": "mehrfach"})", true, E::Mehrfach},
    };
    for (const auto &c : cases) {
        // Both incoming flags must give the same outcome, which shows that this reader sets the
        // flag outright: {} turns true into false, and a present "error" turns false into true.
        for (bool incoming : {true, false}) {
            // Belegt differs from the Ok that unknown values read as, so a record left alone can
            // be told from one that was overwritten.
            AnBestaetigungsdaten record {E::Belegt};
            bool ok = incoming;
            anBestaetigungsdatenFromJson(obj(c.json), record, ok);
            EXPECT_EQ(ok, c.ok) << c.json;
            EXPECT_EQ(record.error, c.error) << c.json;
        }
    }
}

// The four unguarded readers overwrite every field they read and always end with bOk true.
TEST(StatusReaders, UnguardedReadersOverwriteAndAlwaysSucceed)
{
    // A missing key, null, a number, an array holding the right text and a text in another case
    // all read as Inaktiv. None of them is reported as a failure.
    const struct {
        const char *json;
        Szenarstatus status;
    } statuses[] = {{"{}", Szenarstatus::Inaktiv}, {R"({"status": "aktiv"})", Szenarstatus::Inaktiv},
        {R"({"status": "Aktiv"})", Szenarstatus::Aktiv}, {R"({"status": null})", Szenarstatus::Inaktiv},
        {R"({"status": 2})", Szenarstatus::Inaktiv}, {R"({"status": ["Aktiv"]})", Szenarstatus::Inaktiv}};
    for (const auto &c : statuses) {
        EXStatus telegram;
        // No row expects Gestoppt, so each row proves that the field was written.
        telegram.status = Szenarstatus::Gestoppt;
        // This reader gets the whole telegram, not a payload record, so it could reach the
        // envelope's fields as well.
        telegram.uuid = QStringLiteral("u-1");
        bool ok = false;
        statusFromJson(obj(c.json), telegram, ok);
        EXPECT_TRUE(ok) << c.json;
        EXPECT_EQ(telegram.status, c.status) << c.json;
        EXPECT_EQ(telegram.uuid, QStringLiteral("u-1")) << "the envelope is left alone";
    }

    // The seed is DAT with the text "vorher". A row that expects INV or an empty text therefore
    // shows that missing and unusable members are reset, not skipped.
    const struct {
        const char *json;
        TechnischeDaten expected;
    } technical[] = {{R"({"status": "DAT"})", {DAT, QString()}}, {R"({"status": "dat", "beschreibung": 5})", {INV, {}}},
        {R"({"status": "DAT", "beschreibung": "frei"})", {DAT, QStringLiteral("frei")}}, {"{}", {INV, {}}}};
    for (const auto &c : technical)
        expectRead(technischeDatenFromJson, obj(c.json), TechnischeDaten {DAT, QStringLiteral("vorher")}, c.expected);

    const struct {
        const char *json;
        const char *text;
    } texts[] = {{R"({"text": "Halt"})", "Halt"}, {R"({"text": 5})", ""}, {R"({"text": null})", ""}, {"{}", ""}};
    for (const auto &c : texts)
        expectRead(FreitextDatenFromJson, obj(c.json), FreitextDaten {QStringLiteral("vorher")},
            FreitextDaten {QString::fromUtf8(c.text)});

    // The JSON key has a capital R although the C++ field has none. The second row uses the
    // field's spelling, is not found, and so yields an empty text in place of "vorher".
    const struct {
        const char *json;
        const char *reference;
    } references[] = {{R"({"feuerkampfReferenz": "FK-1"})", "FK-1"}, {R"({"feuerkampfreferenz": "FK-1"})", ""},
        {R"({"feuerkampfReferenz": true})", ""}};
    for (const auto &c : references)
        expectRead(mqManuelleQuittungDatenFromJson, obj(c.json), ManuelleQuittungDaten {QStringLiteral("vorher")},
            ManuelleQuittungDaten {QString::fromUtf8(c.reference)});
}

// ---------------------------------------------------------------------------------------------------
// Round trips of the texts.

TEST(StatusRoundTrips, WriterThenReaderGivesAnEqualRecord)
{
    // A non-ASCII letter, quotes and a line break have to come through writer and reader
    // unchanged.
    const TechnischeDaten technical {DAT, QStringLiteral("Ü \"quoted\"\n")};
    expectRead(technischeDatenFromJson, written(technical, technischeDatenToJson), TechnischeDaten {}, technical);
    const FreitextDaten text {QStringLiteral("Feuer frei")};
    expectRead(FreitextDatenFromJson, written(text, freitextdatenToJson), FreitextDaten {}, text);
    const ManuelleQuittungDaten reference {QStringLiteral("FK-12")};
    expectRead(mqManuelleQuittungDatenFromJson, written(reference, mqManuelleQuittungDatenToJson),
        ManuelleQuittungDaten {}, reference);
}

TEST(StatusWriters, KeepOtherMembersOfTheObject)
{
    // The writer inserts into the object it is given: "old" is replaced, "beschreibung" is added
    // and "other" stays. QJsonObject comparison does not depend on the order in which the literal
    // lists its keys.
    QJsonObject o = obj(R"({"status": "old", "other": 1})");
    technischeDatenToJson(o, TechnischeDaten {DAT, QString()});
    EXPECT_EQ(o, obj(R"({"status": "DAT", "beschreibung": "", "other": 1})"));
}
