// The enum text maps, the envelope, and the connection telegrams.

#include "telegrams.h"

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

// ---------------------------------------------------------------------------------------------------
// Enum text maps. Defined in this order in this one unit, so they are built in this order when the
// library is loaded and destroyed in reverse when it is unloaded. The rows are inserted in the order
// listed; a map holds at most one text per enumerator, so reverse lookup is unambiguous.

// clang-format off
const QMap<QString, L26_EffectingSystemType> waffensystemtypMap{
    {QStringLiteral("Pzh2000"), L26_EffectingSystemType::Pzh2000},
    {QStringLiteral("RRohr"), L26_EffectingSystemType::RRohr},
    {QStringLiteral("Mars"), L26_EffectingSystemType::Mars},
};

// The lambda is called on the spot, so the map can be filled by a loop and still be const. It ends
// with 106 rows: 26 letters, 8 for B1 to B8, 8 for C1 to C8 and 64 three-digit numbers.
const QMap<QString, L27_EffectorId> waffensystemkennerMap = [] {
    using E = L27_EffectorId;
    // The alias E names the enumeration, and E::E is its enumerator for the text "E"; the two do
    // not clash because the enumerator is always qualified.
    QMap<QString, E> map{
        {QStringLiteral("A"), E::A},   {QStringLiteral("B"), E::B},   {QStringLiteral("C"), E::C},
        {QStringLiteral("D"), E::D},   {QStringLiteral("E"), E::E},   {QStringLiteral("F"), E::F},
        {QStringLiteral("G"), E::G},   {QStringLiteral("H"), E::H},   {QStringLiteral("I"), E::I},
        {QStringLiteral("J"), E::J},   {QStringLiteral("K"), E::K},   {QStringLiteral("L"), E::L},
        {QStringLiteral("M"), E::M},   {QStringLiteral("N"), E::N},   {QStringLiteral("O"), E::O},
        {QStringLiteral("P"), E::P},   {QStringLiteral("Q"), E::Q},   {QStringLiteral("R"), E::R},
        {QStringLiteral("S"), E::S},   {QStringLiteral("T"), E::T},   {QStringLiteral("U"), E::U},
        {QStringLiteral("V"), E::V},   {QStringLiteral("W"), E::W},   {QStringLiteral("X"), E::X},
        {QStringLiteral("Y"), E::Y},   {QStringLiteral("Z"), E::Z},   {QStringLiteral("B1"), E::B1},
        {QStringLiteral("B2"), E::B2}, {QStringLiteral("B3"), E::B3}, {QStringLiteral("B4"), E::B4},
        {QStringLiteral("B5"), E::B5}, {QStringLiteral("B6"), E::B6}, {QStringLiteral("B7"), E::B7},
        {QStringLiteral("B8"), E::B8}, {QStringLiteral("C1"), E::C1}, {QStringLiteral("C2"), E::C2},
        {QStringLiteral("C3"), E::C3}, {QStringLiteral("C4"), E::C4}, {QStringLiteral("C5"), E::C5},
        {QStringLiteral("C6"), E::C6}, {QStringLiteral("C7"), E::C7}, {QStringLiteral("C8"), E::C8},
    };
    // "211" to "528": three digits x (2 to 5), y (1 to 2), z (1 to 8), each to NO_xyz, whose values
    // run on from NO_211 in ascending order of the digits.
    int value = static_cast<int>(E::NO_211);
    // The nesting order matters, because value goes up by one per insert and must keep step with
    // the enumerators. For "325" (x 3, y 2, z 5) the offset from NO_211 is 16 + 8 + 4 = 28; for
    // the last, "528", it is 48 + 8 + 7 = 63. An enumerator put between NO_211 and the last of the
    // block would shift each later text to the wrong value.
    for (int x = 2; x <= 5; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 8; ++z)
                map.insert(QString::number(100 * x + 10 * y + z), static_cast<E>(value++));
    return map;
}();

// The single letters stand for Point, Area, Radial and Linear, never for the enumerators P, R and L.
const QMap<QString, L4_TargetGeometry> zielgeometrieMap{
    {QStringLiteral("P"), L4_TargetGeometry::Point},
    {QStringLiteral("F"), L4_TargetGeometry::Area},
    {QStringLiteral("R"), L4_TargetGeometry::Radial},
    {QStringLiteral("L"), L4_TargetGeometry::Linear},
};

// There is no enumerator for an unknown kind. A has the value 0, so it is both the initial value
// in the records and what an unmatched text reads as.
const QMap<QString, Abfeuerungsart> AbfeuerungsartMap{
    {QStringLiteral("A"), Abfeuerungsart::A}, {QStringLiteral("B"), Abfeuerungsart::B},
    {QStringLiteral("F"), Abfeuerungsart::F}, {QStringLiteral("T"), Abfeuerungsart::T},
    {QStringLiteral("K"), Abfeuerungsart::K},
};

// L7_Request::Unknown, the initial value in the records, has no row on purpose of the lookup: it
// is written as an empty text, and "Unknown" is not a text that peers can send for it.
const QMap<QString, L7_Request> ForderungMap{
    {QStringLiteral("ABR"), L7_Request::ABR}, {QStringLiteral("BEK"), L7_Request::BEK},
    {QStringLiteral("BEL"), L7_Request::BEL}, {QStringLiteral("BLE"), L7_Request::BLE},
    {QStringLiteral("NIE"), L7_Request::NIE}, {QStringLiteral("SPE"), L7_Request::SPE},
    {QStringLiteral("STO"), L7_Request::STO}, {QStringLiteral("UBW"), L7_Request::UBW},
    {QStringLiteral("VER"), L7_Request::VER}, {QStringLiteral("ZSL"), L7_Request::ZSL},
    {QStringLiteral("ZER"), L7_Request::ZER}, {QStringLiteral("BWL"), L7_Request::BWL},
    {QStringLiteral("MRK"), L7_Request::MRK}, {QStringLiteral("WRN"), L7_Request::WRN},
    {QStringLiteral("BLI"), L7_Request::BLI}, {QStringLiteral("BEI"), L7_Request::BEI},
    {QStringLiteral("BEW"), L7_Request::BEW}, {QStringLiteral("BEO"), L7_Request::BEO},
    {QStringLiteral("BLW"), L7_Request::BLW}, {QStringLiteral("MBE"), L7_Request::MBE},
    {QStringLiteral("MBL"), L7_Request::MBL}, {QStringLiteral("MIR"), L7_Request::MIR},
};

// "Empty" is an ordinary text with an enumerator of its own. It differs from L19_Oi::Unknown,
// which has no row here and is therefore written as an empty text.
const QMap<QString, L19_Oi> ortsIdMap{
    {QStringLiteral("Empty"), L19_Oi::Empty}, {QStringLiteral("F1"), L19_Oi::F1},
    {QStringLiteral("F2"), L19_Oi::F2},       {QStringLiteral("F3"), L19_Oi::F3},
    {QStringLiteral("F4"), L19_Oi::F4},       {QStringLiteral("F5"), L19_Oi::F5},
    {QStringLiteral("F6"), L19_Oi::F6},       {QStringLiteral("F7"), L19_Oi::F7},
    {QStringLiteral("F8"), L19_Oi::F8},       {QStringLiteral("F9"), L19_Oi::F9},
    {QStringLiteral("L"), L19_Oi::L},
};

// FeuerHaltDaten starts with category A, so a record whose category was never set is written as
// "A" and looks like a deliberate choice.
const QMap<QString, L22_FireHaltCategory> feuerHaltKategorieMap{
    {QStringLiteral("A"), L22_FireHaltCategory::A}, {QStringLiteral("R"), L22_FireHaltCategory::R},
    {QStringLiteral("E"), L22_FireHaltCategory::E}, {QStringLiteral("C"), L22_FireHaltCategory::C},
    {QStringLiteral("F"), L22_FireHaltCategory::F},
};

// One row for each of the 42 enumerators of Art_L24, which need no qualifier because the
// enumeration is unscoped. QMap sorts by key, so the order of rows does not affect lookup, but a
// new enumerator without a row would be written as an empty text.
const QMap<QString, Art_L24> art_L24Map{
    {QStringLiteral("AL"), AL},         {QStringLiteral("ANL"), ANL},
    {QStringLiteral("AO"), AO},         {QStringLiteral("ATRZ"), ATRZ},
    {QStringLiteral("BAA"), BAA},       {QStringLiteral("BCA"), BCA},
    {QStringLiteral("BDRY"), BDRY},     {QStringLiteral("BHA"), BHA},
    {QStringLiteral("CAA"), CAA},       {QStringLiteral("CCA"), CCA},
    {QStringLiteral("CFL"), CFL},       {QStringLiteral("CFZ"), CFZ},
    {QStringLiteral("CHA"), CHA},       {QStringLiteral("CP"), CP},
    {QStringLiteral("CZ"), CZ},         {QStringLiteral("EA"), EA},
    {QStringLiteral("EZ"), EZ},         {QStringLiteral("FLET"), FLET},
    {QStringLiteral("FLOT"), FLOT},     {QStringLiteral("FOAZI"), FOAZI},
    {QStringLiteral("FOAZII"), FOAZII}, {QStringLiteral("IZ"), IZ},
    {QStringLiteral("LZ"), LZ},         {QStringLiteral("MA"), MA},
    {QStringLiteral("NAI"), NAI},       {QStringLiteral("OA"), OA},
    {QStringLiteral("PL"), PL},         {QStringLiteral("ROTACA"), ROTACA},
    {QStringLiteral("ROTAHA"), ROTAHA}, {QStringLiteral("ROTARA"), ROTARA},
    {QStringLiteral("ROUTE"), ROUTE},   {QStringLiteral("RP"), RP},
    {QStringLiteral("SP"), SP},         {QStringLiteral("TAI"), TAI},
    {QStringLiteral("FEBA"), FEBA},     {QStringLiteral("VZL"), VZL},
    {QStringLiteral("MFLD"), MFLD},     {QStringLiteral("ZOF"), ZOF},
    {QStringLiteral("TAREA"), TAREA},   {QStringLiteral("PP"), PP},
    {QStringLiteral("AMA"), AMA},       {QStringLiteral("ARA"), ARA},
};

// Koordinierungsdaten starts with FFA, so a record whose kind was never set is written as "FFA",
// not as an empty text.
const QMap<QString, L25_KindGuidingLine> art_L25Map{
    {QStringLiteral("FFA"), L25_KindGuidingLine::FFA},   {QStringLiteral("NFA"), L25_KindGuidingLine::NFA},
    {QStringLiteral("RFA"), L25_KindGuidingLine::RFA},   {QStringLiteral("FSCL"), L25_KindGuidingLine::FSCL},
    {QStringLiteral("RFL"), L25_KindGuidingLine::RFL},   {QStringLiteral("FSSL"), L25_KindGuidingLine::FSSL},
    {QStringLiteral("NFL"), L25_KindGuidingLine::NFL},
};

// "Nicht einsatzbereit": one blank, lower-case e, as peers send it.
const QMap<QString, L28_Status> StatusL28Map{
    {QStringLiteral("Nicht einsatzbereit"), L28_Status::NichtEinsatzbereit},
    {QStringLiteral("Einsatzbereit"), L28_Status::Einsatzbereit},
};

// INV has the value 0 and is thus the result for an unmatched text as well as for "INV".
const QMap<QString, Status_L32> StatusL32Map{
    {QStringLiteral("INV"), INV},
    {QStringLiteral("DAT"), DAT},
};

// Shared by the EXStatus writer, statusFromJson and the two conversion functions in status.cpp.
// Changing a text here changes all four and what peers receive.
const QMap<QString, Szenarstatus> szenarstatusMap{
    {QStringLiteral("Inaktiv"), Szenarstatus::Inaktiv},
    {QStringLiteral("Geplant"), Szenarstatus::Geplant},
    {QStringLiteral("Aktiv"), Szenarstatus::Aktiv},
    {QStringLiteral("Gestoppt"), Szenarstatus::Gestoppt},
};

// Untere is the value 0, so a text such as "untere" in the wrong case still reads as Untere, while
// "obere" does not read as Obere.
const QMap<QString, Winkelgruppe> winkelgruppeMap{
    {QStringLiteral("Untere"), Winkelgruppe::Untere},
    {QStringLiteral("Obere"), Winkelgruppe::Obere},
};

// "ok" is lower case here, the other codes start with a capital.
const QMap<QString, FlugbahnberechnungFehlercode> FehlercodeMap{
    {QStringLiteral("ok"), FlugbahnberechnungFehlercode::Ok},
    {QStringLiteral("MinimaleEntfernung"), FlugbahnberechnungFehlercode::MinimaleEntfernung},
    {QStringLiteral("MaximaleEntfernung"), FlugbahnberechnungFehlercode::MaximaleEntfernung},
    {QStringLiteral("GeschossKombination"), FlugbahnberechnungFehlercode::GeschossKombination},
    {QStringLiteral("Ungueltig"), FlugbahnberechnungFehlercode::Ungueltig},
};

// All four texts are lower case, unlike FehlercodeMap, where only "ok" is. The two "ok" rows
// belong to different enumerations, so the maps cannot stand in for each other.
const QMap<QString, L45_AnmeldebestaetigungFehlercode> AnmeldebestaetigungFehlercodeMap{
    {QStringLiteral("ok"), L45_AnmeldebestaetigungFehlercode::Ok},
    {QStringLiteral("doppelt"), L45_AnmeldebestaetigungFehlercode::Doppelt},
    {QStringLiteral("mehrfach"), L45_AnmeldebestaetigungFehlercode::Mehrfach},
    {QStringLiteral("belegt"), L45_AnmeldebestaetigungFehlercode::Belegt},
};

// Both enumerators have a row, and the records start with L1, so gps is written as a non-empty
// text even when nobody set it.
const QMap<QString, L46_GpsFrequency> GpsFrequencyMap{
    {QStringLiteral("L1"), L46_GpsFrequency::L1},
    {QStringLiteral("L2"), L46_GpsFrequency::L2},
};

// Nominal is the initial value in WirkmittelFeuerkommandoRakete; a rocket effector has to be set
// to Vertical explicitly.
const QMap<QString, L48_TrajectoryRocket> TrajectoryRocketMap{
    {QStringLiteral("Nominal"), L48_TrajectoryRocket::Nominal},
    {QStringLiteral("Vertical"), L48_TrajectoryRocket::Vertical},
};
// clang-format on

// The writers find an enumerator's text in the reverse of its map. Each is built here, right after
// the maps, so that it too exists from the moment the library is loaded.
namespace {
// The fold over the comma operator calls enumText once per map, from left to right, with Enum
// deduced separately for each. Enum {} is merely some value to ask for: the result is thrown away,
// so it does not matter that, for instance, L7_Request::Unknown has no row.
template <typename... Enum>
bool reverseAll(const QMap<QString, Enum> &...maps)
{
    (detail::enumText(maps, Enum {}), ...);
    // The result carries no information; it exists so that the call can initialise a variable and
    // so run at load time.
    return true;
}
// Must stay below the maps: within one unit, variables like these are initialised in the order of
// their definitions, and higher up the maps would still be unbuilt. All 17 maps are listed, and a
// new one has to be added here too. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool reversed
    = reverseAll(waffensystemtypMap, waffensystemkennerMap, zielgeometrieMap, AbfeuerungsartMap, ForderungMap,
        ortsIdMap, feuerHaltKategorieMap, art_L24Map, art_L25Map, StatusL28Map, StatusL32Map, szenarstatusMap,
        winkelgruppeMap, FehlercodeMap, AnmeldebestaetigungFehlercodeMap, GpsFrequencyMap, TrajectoryRocketMap);
} // namespace

// ---------------------------------------------------------------------------------------------------
// The telegram root and the envelope.

YRATelegram::~YRATelegram() { }

// The root has no fields, so there is nothing to write. toJson() is pure in YRATelegram, so
// virtual dispatch does not end here; only a direct call by name does.
template <>
QJsonObject YRATelegram::toJsonInternal<YRATelegram>()
{
    return QJsonObject();
}

template <>
QJsonObject EXTelegramBase::toJsonInternal<EXTelegramBase>()
{
    return detail::envelopeAlone(*this);
}

// Reached for a plain EXTelegramBase object, which has no payload. A concrete telegram called
// through a base pointer runs its own override instead.
QJsonObject EXTelegramBase::toJson()
{
    return toJsonInternal<EXTelegramBase>();
}

// ---------------------------------------------------------------------------------------------------
// Connection telegrams.

template <>
QJsonObject EXRegistration::toJsonInternal<EXRegistration>()
{
    // The three members are the ones anmeldedatenFromJson reads back. Add or rename one in both
    // places, since the reader is unguarded and would not report a mismatch through bOk.
    return detail::telegram(*this, [this](detail::Writer &out) {
        out.text(JsonKeys::SZENAR(), szenar);
        out.number(JsonKeys::PARTY_ID(), partyId);
        out.boolean(JsonKeys::KORVU_VERBUND(), korvuVerbund);
    });
}

// The explicit template argument selects the specialisation for this class. A new telegram class
// follows the same pattern: the virtual function forwards to the class's own writer.
QJsonObject EXRegistration::toJson()
{
    return toJsonInternal<EXRegistration>();
}

// The counterpart of abmeldedatenFromJson: the party number is the whole payload.
template <>
QJsonObject EXDeregistration::toJsonInternal<EXDeregistration>()
{
    return detail::telegram(*this, [this](detail::Writer &out) { out.number(JsonKeys::PARTY_ID(), partyId); });
}

QJsonObject EXDeregistration::toJson()
{
    return toJsonInternal<EXDeregistration>();
}

// The request has one generic writer for whatever type argument it is given; it is only ever used
// with the class itself. The explicit instantiation makes that one available to hosts.
template <typename T>
QJsonObject EXConnectionTestRequest::toJsonInternal()
{
    return detail::envelopeAlone(*this);
}

// Has to follow the template's body, which it instantiates. The header deliberately needs no
// specialisation line for this class: if one were declared there, this instantiation would have no
// effect and the symbol would be left without a definition.
template QJsonObject EXConnectionTestRequest::toJsonInternal<EXConnectionTestRequest>();

QJsonObject EXConnectionTestRequest::toJson()
{
    return toJsonInternal<EXConnectionTestRequest>();
}

template <>
QJsonObject EXConnectionTestReply::toJsonInternal<EXConnectionTestReply>()
{
    return detail::envelopeAlone(*this);
}

// On the wire the reply differs from the request by its type name and type id 5, not by its
// members.
QJsonObject EXConnectionTestReply::toJson()
{
    return toJsonInternal<EXConnectionTestReply>();
}

// The connection readers are unguarded and use Qt's own conversions: they cannot fail.
void anmeldedatenFromJson(const QJsonObject &data, Anmeldedaten &anmeldedaten, bool &bOk)
{
    // Since bOk ends true whatever data holds, it does not show that a party number was there. A
    // host that depends on one has to test data for "partyId" itself.
    detail::Reader in(data, bOk, detail::Reader::Unguarded);
    in.plainInt(JsonKeys::PARTY_ID(), anmeldedaten.partyId);
    in.boolean(JsonKeys::KORVU_VERBUND(), anmeldedaten.korvuVerbund);
    in.text(JsonKeys::SZENAR(), anmeldedaten.szenar);
}

void abmeldedatenFromJson(const QJsonObject &data, Abmeldedaten &abmeldedaten, bool &bOk)
{
    // As with the registration, an absent party number is not reported, so the caller has to check
    // before removing a party by this value.
    detail::Reader in(data, bOk, detail::Reader::Unguarded);
    in.plainInt(JsonKeys::PARTY_ID(), abmeldedaten.partyId);
}

} // namespace KorvuJson
