// The wire tables and the defaults of fresh records, each against values written out here by hand:
// the number of every enumerator, every row of every enum text map, and what a freshly made record or
// telegram holds in each of its fields. Nothing expected here is taken from the tables or records
// under test, so a swapped number, a swapped row, a misspelt text or a wrong initializer shows.

#include "support.h"

#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>

using namespace KorvuJson;

namespace {

// ---------------------------------------------------------------------------------------------------
// Enumerations and enum text maps.

template <typename E>
struct Number {
    // Only a label for the failure message. ENUMERATOR makes it by stringifying its argument, so
    // it reads for instance "Szenarstatus::Aktiv" and cannot drift from the enumerator beside it.
    const char *name;
    E enumerator;
    // Kept as long long so that one table type serves the enums over int and those over unsigned
    // int. The expected number is typed in by hand, because deriving it from the enumerator would
    // make the check compare a value with itself.
    long long value;
};

// An enumerator with its own name, for the failure message.
// clang-format off
#define ENUMERATOR(enumerator, value) {#enumerator, enumerator, value}
// clang-format on

template <typename E>
struct Row {
    // Converted with QString::fromLatin1 wherever it is used, so each byte becomes one character.
    // A text outside Latin-1 could not be written here as UTF-8 without changing that conversion
    // too.
    const char *text;
    E enumerator;
};

// Brings scoped and plain enums to one printable type. A scoped enum has no implicit conversion to
// an integer, so without this cast it could not be compared with the number in a table, and a
// failure would not show a readable value.
template <typename E>
long long number(E enumerator)
{
    // The cast keeps the value for both underlying types in use: long long can represent negative
    // int values as well as unsigned ones above the int range.
    return static_cast<long long>(enumerator);
}

// Taking the table as a reference to an array lets the compiler deduce both E and N, so a caller
// passes just the table. The loop sees only what the table lists: an enumerator added to an enum
// must be added to its table as well before its number is checked.
template <typename E, size_t N>
void expectNumbers(const Number<E> (&numbers)[N])
{
    // The check inside is a non-fatal EXPECT, so one run reports every wrong number. That helps
    // when an enumerator inserted in the middle shifts all the implicit numbers after it.
    for (const Number<E> &n : numbers)
        EXPECT_EQ(number(n.enumerator), n.value) << n.name;
}

// The map holds exactly the rows of the table: each text with its enumerator, and no text besides.
template <typename E, size_t N>
void expectRows(const QMap<QString, E> &map, const Row<E> (&rows)[N])
{
    // A second map built from the hand-written rows. It serves two purposes: its size shows
    // whether the table repeats a text, and its keys answer the reverse question of which texts
    // the map under test may contain.
    QMap<QString, E> expected;
    // Inserting a key that is already present replaces its value, so a text listed twice leaves
    // the map smaller than the table. With four rows, two of them sharing a text, expected.size()
    // is 3 while N is 4.
    for (const Row<E> &row : rows)
        expected.insert(QString::fromLatin1(row.text), row.enumerator);
    // This guards the table itself, not the map under test. ASSERT leaves expectRows at once,
    // because the comparisons below would mean little with an ambiguous table, but it does not end
    // the calling test. The cast gives both sides the signed type that size() is compared in.
    ASSERT_EQ(expected.size(), qsizetype(N)) << "the table names a text twice";
    // First direction: every row of the table must be in the map with the right enumerator. The
    // order of rows plays no part, since QMap keeps its entries sorted by key.
    for (const Row<E> &row : rows) {
        // A lookup through an iterator keeps a missing text apart from a text mapped to enumerator
        // 0. QMap::value() would return a default-constructed enumerator for a missing key, and
        // for a row such as "Inaktiv", whose number is 0, that would pass unnoticed.
        const auto found = map.constFind(QString::fromLatin1(row.text));
        if (found == map.cend())
            ADD_FAILURE() << "no row \"" << row.text << '"';
        else
            EXPECT_EQ(number(found.value()), number(row.enumerator)) << '"' << row.text << '"';
    }
    // Second direction: a key of the map that the table lacks is a failure. This is what makes
    // tables with deliberately absent texts meaningful, because an added row for such an
    // enumerator is reported here.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        EXPECT_TRUE(expected.contains(it.key())) << "a row beyond the table: \"" << it.key().toStdString() << '"';
}

// Art_L24 and Status_L32 are plain enumerations over unsigned int, the other fifteen scoped over int.
enum class Kind { Scoped, Plain };
// True when the underlying type matches and the enum is scoped or plain as claimed. Only a plain
// enum converts implicitly to its underlying type, so convertibility tells the two apart. For
// Art_L24, is_convertible is true and kind == Plain is true, so the two sides agree; for
// Szenarstatus with Kind::Scoped both sides are false, and they agree again.
template <typename E, typename Underlying, Kind kind>
constexpr bool declaredAs = std::is_same_v<std::underlying_type_t<E>, Underlying> &&
                                std::is_convertible_v<E, Underlying> == (kind == Kind::Plain);

// These checks run at compile time, so a changed underlying type or an enum turned from scoped to
// plain stops the build before a test can run. The tables below could not show such a change,
// since number() casts both sorts alike.
static_assert(declaredAs<Szenarstatus, int, Kind::Scoped>);
static_assert(declaredAs<Abfeuerungsart, int, Kind::Scoped>);
// Claiming Kind::Scoped here would fail, and so would claiming int: the two parts of declaredAs
// are joined by &&, so both the base type and the sort of enum must be right.
static_assert(declaredAs<Art_L24, unsigned int, Kind::Plain>);
static_assert(declaredAs<Status_L32, unsigned int, Kind::Plain>);
static_assert(declaredAs<Winkelgruppe, int, Kind::Scoped>);
static_assert(declaredAs<FlugbahnberechnungFehlercode, int, Kind::Scoped>);
static_assert(declaredAs<L45_AnmeldebestaetigungFehlercode, int, Kind::Scoped>);
static_assert(declaredAs<L4_TargetGeometry, int, Kind::Scoped>);
static_assert(declaredAs<L7_Request, int, Kind::Scoped>);
static_assert(declaredAs<L19_Oi, int, Kind::Scoped>);
static_assert(declaredAs<L22_FireHaltCategory, int, Kind::Scoped>);
static_assert(declaredAs<L25_KindGuidingLine, int, Kind::Scoped>);
static_assert(declaredAs<L26_EffectingSystemType, int, Kind::Scoped>);
static_assert(declaredAs<L27_EffectorId, int, Kind::Scoped>);
static_assert(declaredAs<L28_Status, int, Kind::Scoped>);
static_assert(declaredAs<L46_GpsFrequency, int, Kind::Scoped>);
static_assert(declaredAs<L48_TrajectoryRocket, int, Kind::Scoped>);

// Every enumerator in declaration order with its number, and every row of its map in the order the
// map is built. Texts are the wire's own, letter for letter: "ok" and the registration codes in lower
// case, "Nicht einsatzbereit" with one blank, single letters for the target geometries.

// clang-format off
const Number<Szenarstatus> numbersOfSzenarstatus[] = {
    ENUMERATOR(Szenarstatus::Inaktiv, 0), ENUMERATOR(Szenarstatus::Geplant, 1), ENUMERATOR(Szenarstatus::Aktiv, 2),
    ENUMERATOR(Szenarstatus::Gestoppt, 3)
};
// A complete map: all four enumerators have a text, and each text equals the enumerator's name.
// The test for this enum also feeds these rows through the two conversion functions, so a new row
// here extends that check too.
const Row<Szenarstatus> rowsOfSzenarstatusMap[] = {
    {"Inaktiv", Szenarstatus::Inaktiv}, {"Geplant", Szenarstatus::Geplant}, {"Aktiv", Szenarstatus::Aktiv},
    {"Gestoppt", Szenarstatus::Gestoppt}
};

// The numbers follow declaration order, not the alphabet: K comes after T and holds 4. Sorting the
// enumerators would change T from 3 to 4 and K from 4 to 2.
const Number<Abfeuerungsart> numbersOfAbfeuerungsart[] = {
    ENUMERATOR(Abfeuerungsart::A, 0), ENUMERATOR(Abfeuerungsart::B, 1), ENUMERATOR(Abfeuerungsart::F, 2),
    ENUMERATOR(Abfeuerungsart::T, 3), ENUMERATOR(Abfeuerungsart::K, 4)
};
const Row<Abfeuerungsart> rowsOfAbfeuerungsartMap[] = {
    {"A", Abfeuerungsart::A}, {"B", Abfeuerungsart::B}, {"F", Abfeuerungsart::F}, {"T", Abfeuerungsart::T},
    {"K", Abfeuerungsart::K}
};

// The names run alphabetically from AL to TAI, numbers 0 to 33, and then break off: FEBA is 34
// although it would sort before FLET at 17. Putting it in alphabetical place would renumber
// everything from FLET onward, so the tail from FEBA to ARA has to stay where it is.
const Number<Art_L24> numbersOfArt_L24[] = {
    ENUMERATOR(Art_L24::AL, 0), ENUMERATOR(Art_L24::ANL, 1), ENUMERATOR(Art_L24::AO, 2),
    ENUMERATOR(Art_L24::ATRZ, 3), ENUMERATOR(Art_L24::BAA, 4), ENUMERATOR(Art_L24::BCA, 5),
    ENUMERATOR(Art_L24::BDRY, 6), ENUMERATOR(Art_L24::BHA, 7), ENUMERATOR(Art_L24::CAA, 8),
    ENUMERATOR(Art_L24::CCA, 9), ENUMERATOR(Art_L24::CFL, 10), ENUMERATOR(Art_L24::CFZ, 11),
    ENUMERATOR(Art_L24::CHA, 12), ENUMERATOR(Art_L24::CP, 13), ENUMERATOR(Art_L24::CZ, 14),
    ENUMERATOR(Art_L24::EA, 15), ENUMERATOR(Art_L24::EZ, 16), ENUMERATOR(Art_L24::FLET, 17),
    ENUMERATOR(Art_L24::FLOT, 18), ENUMERATOR(Art_L24::FOAZI, 19), ENUMERATOR(Art_L24::FOAZII, 20),
    ENUMERATOR(Art_L24::IZ, 21), ENUMERATOR(Art_L24::LZ, 22), ENUMERATOR(Art_L24::MA, 23),
    ENUMERATOR(Art_L24::NAI, 24), ENUMERATOR(Art_L24::OA, 25), ENUMERATOR(Art_L24::PL, 26),
    ENUMERATOR(Art_L24::ROTACA, 27), ENUMERATOR(Art_L24::ROTAHA, 28), ENUMERATOR(Art_L24::ROTARA, 29),
    ENUMERATOR(Art_L24::ROUTE, 30), ENUMERATOR(Art_L24::RP, 31), ENUMERATOR(Art_L24::SP, 32),
    ENUMERATOR(Art_L24::TAI, 33), ENUMERATOR(Art_L24::FEBA, 34), ENUMERATOR(Art_L24::VZL, 35),
    ENUMERATOR(Art_L24::MFLD, 36), ENUMERATOR(Art_L24::ZOF, 37), ENUMERATOR(Art_L24::TAREA, 38),
    ENUMERATOR(Art_L24::PP, 39), ENUMERATOR(Art_L24::AMA, 40), ENUMERATOR(Art_L24::ARA, 41)
};
// One row for each of the 42 enumerators, the text being the enumerator's name. No enumerator is
// left without a text here, unlike in the maps of the enums that have an Unknown member.
const Row<Art_L24> rowsOfArt_L24Map[] = {
    {"AL", Art_L24::AL}, {"ANL", Art_L24::ANL}, {"AO", Art_L24::AO}, {"ATRZ", Art_L24::ATRZ}, {"BAA", Art_L24::BAA},
    {"BCA", Art_L24::BCA}, {"BDRY", Art_L24::BDRY}, {"BHA", Art_L24::BHA}, {"CAA", Art_L24::CAA},
    {"CCA", Art_L24::CCA}, {"CFL", Art_L24::CFL}, {"CFZ", Art_L24::CFZ}, {"CHA", Art_L24::CHA}, {"CP", Art_L24::CP},
    {"CZ", Art_L24::CZ}, {"EA", Art_L24::EA}, {"EZ", Art_L24::EZ}, {"FLET", Art_L24::FLET}, {"FLOT", Art_L24::FLOT},
    {"FOAZI", Art_L24::FOAZI}, {"FOAZII", Art_L24::FOAZII}, {"IZ", Art_L24::IZ}, {"LZ", Art_L24::LZ},
    {"MA", Art_L24::MA}, {"NAI", Art_L24::NAI}, {"OA", Art_L24::OA}, {"PL", Art_L24::PL},
    {"ROTACA", Art_L24::ROTACA}, {"ROTAHA", Art_L24::ROTAHA}, {"ROTARA", Art_L24::ROTARA},
    {"ROUTE", Art_L24::ROUTE}, {"RP", Art_L24::RP}, {"SP", Art_L24::SP}, {"TAI", Art_L24::TAI},
    {"FEBA", Art_L24::FEBA}, {"VZL", Art_L24::VZL}, {"MFLD", Art_L24::MFLD}, {"ZOF", Art_L24::ZOF},
    {"TAREA", Art_L24::TAREA}, {"PP", Art_L24::PP}, {"AMA", Art_L24::AMA}, {"ARA", Art_L24::ARA}
};

// INV holds 0, which is also the status a fresh TechnischeDaten is expected to carry further down.
// Swapping the two would change both the number and the meaning of a record left unset.
const Number<Status_L32> numbersOfStatus_L32[] = {
    ENUMERATOR(Status_L32::INV, 0), ENUMERATOR(Status_L32::DAT, 1)
};
const Row<Status_L32> rowsOfStatusL32Map[] = {
    {"INV", Status_L32::INV}, {"DAT", Status_L32::DAT}
};

const Number<Winkelgruppe> numbersOfWinkelgruppe[] = {
    ENUMERATOR(Winkelgruppe::Untere, 0), ENUMERATOR(Winkelgruppe::Obere, 1)
};
const Row<Winkelgruppe> rowsOfWinkelgruppeMap[] = {
    {"Untere", Winkelgruppe::Untere}, {"Obere", Winkelgruppe::Obere}
};

// Ok holds 0, so a value-initialised code reads as success and every failure is non-zero.
const Number<FlugbahnberechnungFehlercode> numbersOfFlugbahnberechnungFehlercode[] = {
    ENUMERATOR(FlugbahnberechnungFehlercode::Ok, 0),
    ENUMERATOR(FlugbahnberechnungFehlercode::MinimaleEntfernung, 1),
    ENUMERATOR(FlugbahnberechnungFehlercode::MaximaleEntfernung, 2),
    ENUMERATOR(FlugbahnberechnungFehlercode::GeschossKombination, 3),
    ENUMERATOR(FlugbahnberechnungFehlercode::Ungueltig, 4)
};
// The spelling is mixed: the success text is lower case while the four failure texts match their
// enumerators, capitals included. QMap lookup on QString keys is case-sensitive, so "Ok" would be
// reported as a missing row.
const Row<FlugbahnberechnungFehlercode> rowsOfFehlercodeMap[] = {
    {"ok", FlugbahnberechnungFehlercode::Ok},
    {"MinimaleEntfernung", FlugbahnberechnungFehlercode::MinimaleEntfernung},
    {"MaximaleEntfernung", FlugbahnberechnungFehlercode::MaximaleEntfernung},
    {"GeschossKombination", FlugbahnberechnungFehlercode::GeschossKombination},
    {"Ungueltig", FlugbahnberechnungFehlercode::Ungueltig}
};

const Number<L45_AnmeldebestaetigungFehlercode> numbersOfL45_AnmeldebestaetigungFehlercode[] = {
    ENUMERATOR(L45_AnmeldebestaetigungFehlercode::Ok, 0), ENUMERATOR(L45_AnmeldebestaetigungFehlercode::Doppelt, 1),
    ENUMERATOR(L45_AnmeldebestaetigungFehlercode::Mehrfach, 2),
    ENUMERATOR(L45_AnmeldebestaetigungFehlercode::Belegt, 3)
};
// Here every text is lower case, unlike the trajectory error codes above, whose failure texts are
// capitalised. The two maps share the text "ok" but lead to different enum types, so they cannot
// be merged.
const Row<L45_AnmeldebestaetigungFehlercode> rowsOfAnmeldebestaetigungFehlercodeMap[] = {
    {"ok", L45_AnmeldebestaetigungFehlercode::Ok}, {"doppelt", L45_AnmeldebestaetigungFehlercode::Doppelt},
    {"mehrfach", L45_AnmeldebestaetigungFehlercode::Mehrfach},
    {"belegt", L45_AnmeldebestaetigungFehlercode::Belegt}
};

// The enum has both long names (Point, Area, Radial, Linear at 1 to 4) and short ones that look
// like wire letters (A, L, P, R and others from 5 on). Which of the two a wire letter leads to is
// fixed by the row table that follows.
const Number<L4_TargetGeometry> numbersOfL4_TargetGeometry[] = {
    ENUMERATOR(L4_TargetGeometry::Unknown, 0), ENUMERATOR(L4_TargetGeometry::Point, 1),
    ENUMERATOR(L4_TargetGeometry::Area, 2), ENUMERATOR(L4_TargetGeometry::Radial, 3),
    ENUMERATOR(L4_TargetGeometry::Linear, 4), ENUMERATOR(L4_TargetGeometry::A, 5),
    ENUMERATOR(L4_TargetGeometry::L, 6), ENUMERATOR(L4_TargetGeometry::L4_T, 7),
    ENUMERATOR(L4_TargetGeometry::P, 8), ENUMERATOR(L4_TargetGeometry::R, 9), ENUMERATOR(L4_TargetGeometry::E, 10),
    ENUMERATOR(L4_TargetGeometry::F1, 11), ENUMERATOR(L4_TargetGeometry::F2, 12),
    ENUMERATOR(L4_TargetGeometry::F3, 13), ENUMERATOR(L4_TargetGeometry::F4, 14),
    ENUMERATOR(L4_TargetGeometry::F5, 15), ENUMERATOR(L4_TargetGeometry::F6, 16),
    ENUMERATOR(L4_TargetGeometry::F7, 17), ENUMERATOR(L4_TargetGeometry::F8, 18),
    ENUMERATOR(L4_TargetGeometry::F9, 19)
};
// Only four of the twenty enumerators have a text, and the letters lead to the long names. "P"
// gives Point, number 1, and not the enumerator P, number 8; in the same way "R" gives Radial (3)
// rather than R (9), and "L" gives Linear (4) rather than L (6). "F" stands for Area (2). A row
// such as {"A", A} in the map would fail as a row beyond the table.
const Row<L4_TargetGeometry> rowsOfZielgeometrieMap[] = {
    {"P", L4_TargetGeometry::Point}, {"F", L4_TargetGeometry::Area}, {"R", L4_TargetGeometry::Radial},
    {"L", L4_TargetGeometry::Linear}
};

// Apart from Unknown at 0, the numbers follow the alphabet, with L7_R at 11 standing between BWL
// and MBE, where a plain R would not sort. Moving it would shift its neighbours.
const Number<L7_Request> numbersOfL7_Request[] = {
    ENUMERATOR(L7_Request::Unknown, 0), ENUMERATOR(L7_Request::ABR, 1), ENUMERATOR(L7_Request::BEI, 2),
    ENUMERATOR(L7_Request::BEK, 3), ENUMERATOR(L7_Request::BEL, 4), ENUMERATOR(L7_Request::BEO, 5),
    ENUMERATOR(L7_Request::BEW, 6), ENUMERATOR(L7_Request::BLE, 7), ENUMERATOR(L7_Request::BLI, 8),
    ENUMERATOR(L7_Request::BLW, 9), ENUMERATOR(L7_Request::BWL, 10), ENUMERATOR(L7_Request::L7_R, 11),
    ENUMERATOR(L7_Request::MBE, 12), ENUMERATOR(L7_Request::MBL, 13), ENUMERATOR(L7_Request::MIR, 14),
    ENUMERATOR(L7_Request::MRK, 15), ENUMERATOR(L7_Request::NIE, 16), ENUMERATOR(L7_Request::SPE, 17),
    ENUMERATOR(L7_Request::STO, 18), ENUMERATOR(L7_Request::UBW, 19), ENUMERATOR(L7_Request::VER, 20),
    ENUMERATOR(L7_Request::WRN, 21), ENUMERATOR(L7_Request::ZER, 22), ENUMERATOR(L7_Request::ZSL, 23)
};
// The map has 22 rows for 24 enumerators: Unknown and L7_R have no text. A fresh record's request,
// Unknown, therefore has no counterpart in this map, and code that looks for a text by enumerator
// must allow for finding none.
const Row<L7_Request> rowsOfForderungMap[] = {
    {"ABR", L7_Request::ABR}, {"BEK", L7_Request::BEK}, {"BEL", L7_Request::BEL}, {"BLE", L7_Request::BLE},
    {"NIE", L7_Request::NIE}, {"SPE", L7_Request::SPE}, {"STO", L7_Request::STO}, {"UBW", L7_Request::UBW},
    {"VER", L7_Request::VER}, {"ZSL", L7_Request::ZSL}, {"ZER", L7_Request::ZER}, {"BWL", L7_Request::BWL},
    {"MRK", L7_Request::MRK}, {"WRN", L7_Request::WRN}, {"BLI", L7_Request::BLI}, {"BEI", L7_Request::BEI},
    {"BEW", L7_Request::BEW}, {"BEO", L7_Request::BEO}, {"BLW", L7_Request::BLW}, {"MBE", L7_Request::MBE},
    {"MBL", L7_Request::MBL}, {"MIR", L7_Request::MIR}
};

// Unknown and Empty are two separate members and take 0 and 1, so the digit in a name is one less
// than its number: F1 is 2 and F9 is 10.
const Number<L19_Oi> numbersOfL19_Oi[] = {
    ENUMERATOR(L19_Oi::Unknown, 0), ENUMERATOR(L19_Oi::Empty, 1), ENUMERATOR(L19_Oi::F1, 2),
    ENUMERATOR(L19_Oi::F2, 3), ENUMERATOR(L19_Oi::F3, 4), ENUMERATOR(L19_Oi::F4, 5), ENUMERATOR(L19_Oi::F5, 6),
    ENUMERATOR(L19_Oi::F6, 7), ENUMERATOR(L19_Oi::F7, 8), ENUMERATOR(L19_Oi::F8, 9), ENUMERATOR(L19_Oi::F9, 10),
    ENUMERATOR(L19_Oi::L, 11)
};
// Empty has a row under the literal text "Empty", while Unknown has none. A text missing from the
// map is thus a different case from the explicit "Empty", and the two must not be folded together.
const Row<L19_Oi> rowsOfOrtsIdMap[] = {
    {"Empty", L19_Oi::Empty}, {"F1", L19_Oi::F1}, {"F2", L19_Oi::F2}, {"F3", L19_Oi::F3}, {"F4", L19_Oi::F4},
    {"F5", L19_Oi::F5}, {"F6", L19_Oi::F6}, {"F7", L19_Oi::F7}, {"F8", L19_Oi::F8}, {"F9", L19_Oi::F9},
    {"L", L19_Oi::L}
};

// The order is A, R, E, C, F, which is not alphabetical. Sorting it would leave A at 0 but move C
// from 3 to 1 and R from 1 to 4.
const Number<L22_FireHaltCategory> numbersOfL22_FireHaltCategory[] = {
    ENUMERATOR(L22_FireHaltCategory::A, 0), ENUMERATOR(L22_FireHaltCategory::R, 1),
    ENUMERATOR(L22_FireHaltCategory::E, 2), ENUMERATOR(L22_FireHaltCategory::C, 3),
    ENUMERATOR(L22_FireHaltCategory::F, 4)
};
const Row<L22_FireHaltCategory> rowsOfFeuerHaltKategorieMap[] = {
    {"A", L22_FireHaltCategory::A}, {"R", L22_FireHaltCategory::R}, {"E", L22_FireHaltCategory::E},
    {"C", L22_FireHaltCategory::C}, {"F", L22_FireHaltCategory::F}
};

const Number<L25_KindGuidingLine> numbersOfL25_KindGuidingLine[] = {
    ENUMERATOR(L25_KindGuidingLine::FFA, 0), ENUMERATOR(L25_KindGuidingLine::NFA, 1),
    ENUMERATOR(L25_KindGuidingLine::RFA, 2), ENUMERATOR(L25_KindGuidingLine::FSCL, 3),
    ENUMERATOR(L25_KindGuidingLine::RFL, 4), ENUMERATOR(L25_KindGuidingLine::FSSL, 5),
    ENUMERATOR(L25_KindGuidingLine::NFL, 6)
};
// All seven enumerators have a row. The text NFA maps to 1 and NFL to 6, so a slip of one letter
// between such similar names gives another valid enumerator, which only the row-by-row comparison
// reveals.
const Row<L25_KindGuidingLine> rowsOfArt_L25Map[] = {
    {"FFA", L25_KindGuidingLine::FFA}, {"NFA", L25_KindGuidingLine::NFA}, {"RFA", L25_KindGuidingLine::RFA},
    {"FSCL", L25_KindGuidingLine::FSCL}, {"RFL", L25_KindGuidingLine::RFL}, {"FSSL", L25_KindGuidingLine::FSSL},
    {"NFL", L25_KindGuidingLine::NFL}
};

// Four members, L26_E, M, P and RR at 4 to 7, follow the three that have wire texts. They keep
// their numbers even though no text leads to them.
const Number<L26_EffectingSystemType> numbersOfL26_EffectingSystemType[] = {
    ENUMERATOR(L26_EffectingSystemType::Unknown, 0), ENUMERATOR(L26_EffectingSystemType::Pzh2000, 1),
    ENUMERATOR(L26_EffectingSystemType::RRohr, 2), ENUMERATOR(L26_EffectingSystemType::Mars, 3),
    ENUMERATOR(L26_EffectingSystemType::L26_E, 4), ENUMERATOR(L26_EffectingSystemType::M, 5),
    ENUMERATOR(L26_EffectingSystemType::P, 6), ENUMERATOR(L26_EffectingSystemType::RR, 7)
};
// Three rows for eight enumerators. Neither Unknown nor the four short members from L26_E to RR
// have a text, and adding "M" or "RR" to the map would be reported as a row beyond the table.
const Row<L26_EffectingSystemType> rowsOfWaffensystemtypMap[] = {
    {"Pzh2000", L26_EffectingSystemType::Pzh2000}, {"RRohr", L26_EffectingSystemType::RRohr},
    {"Mars", L26_EffectingSystemType::Mars}
};

// The letters do not run evenly: B1 to B8 and C1 to C8 stand directly after their letter, and
// L27_E sits between L and M, so D is 20 and M is 30. The numeric names follow a pattern: NO_xyz
// has number 44 + 16*(x-2) + 8*(y-1) + (z-1). NO_423, for example, gives 44 + 32 + 8 + 2 = 86, and
// the last one, NO_528, gives 44 + 48 + 8 + 7 = 107.
const Number<L27_EffectorId> numbersOfL27_EffectorId[] = {
    ENUMERATOR(L27_EffectorId::Unknown, 0), ENUMERATOR(L27_EffectorId::A, 1), ENUMERATOR(L27_EffectorId::B, 2),
    ENUMERATOR(L27_EffectorId::B1, 3), ENUMERATOR(L27_EffectorId::B2, 4), ENUMERATOR(L27_EffectorId::B3, 5),
    ENUMERATOR(L27_EffectorId::B4, 6), ENUMERATOR(L27_EffectorId::B5, 7), ENUMERATOR(L27_EffectorId::B6, 8),
    ENUMERATOR(L27_EffectorId::B7, 9), ENUMERATOR(L27_EffectorId::B8, 10), ENUMERATOR(L27_EffectorId::C, 11),
    ENUMERATOR(L27_EffectorId::C1, 12), ENUMERATOR(L27_EffectorId::C2, 13), ENUMERATOR(L27_EffectorId::C3, 14),
    ENUMERATOR(L27_EffectorId::C4, 15), ENUMERATOR(L27_EffectorId::C5, 16), ENUMERATOR(L27_EffectorId::C6, 17),
    ENUMERATOR(L27_EffectorId::C7, 18), ENUMERATOR(L27_EffectorId::C8, 19), ENUMERATOR(L27_EffectorId::D, 20),
    ENUMERATOR(L27_EffectorId::E, 21), ENUMERATOR(L27_EffectorId::F, 22), ENUMERATOR(L27_EffectorId::G, 23),
    ENUMERATOR(L27_EffectorId::H, 24), ENUMERATOR(L27_EffectorId::I, 25), ENUMERATOR(L27_EffectorId::J, 26),
    ENUMERATOR(L27_EffectorId::K, 27), ENUMERATOR(L27_EffectorId::L, 28), ENUMERATOR(L27_EffectorId::L27_E, 29),
    ENUMERATOR(L27_EffectorId::M, 30), ENUMERATOR(L27_EffectorId::N, 31), ENUMERATOR(L27_EffectorId::O, 32),
    ENUMERATOR(L27_EffectorId::P, 33), ENUMERATOR(L27_EffectorId::Q, 34), ENUMERATOR(L27_EffectorId::R, 35),
    ENUMERATOR(L27_EffectorId::S, 36), ENUMERATOR(L27_EffectorId::T, 37), ENUMERATOR(L27_EffectorId::U, 38),
    ENUMERATOR(L27_EffectorId::V, 39), ENUMERATOR(L27_EffectorId::W, 40), ENUMERATOR(L27_EffectorId::X, 41),
    ENUMERATOR(L27_EffectorId::Y, 42), ENUMERATOR(L27_EffectorId::Z, 43), ENUMERATOR(L27_EffectorId::NO_211, 44),
    ENUMERATOR(L27_EffectorId::NO_212, 45), ENUMERATOR(L27_EffectorId::NO_213, 46),
    ENUMERATOR(L27_EffectorId::NO_214, 47), ENUMERATOR(L27_EffectorId::NO_215, 48),
    ENUMERATOR(L27_EffectorId::NO_216, 49), ENUMERATOR(L27_EffectorId::NO_217, 50),
    ENUMERATOR(L27_EffectorId::NO_218, 51), ENUMERATOR(L27_EffectorId::NO_221, 52),
    ENUMERATOR(L27_EffectorId::NO_222, 53), ENUMERATOR(L27_EffectorId::NO_223, 54),
    ENUMERATOR(L27_EffectorId::NO_224, 55), ENUMERATOR(L27_EffectorId::NO_225, 56),
    ENUMERATOR(L27_EffectorId::NO_226, 57), ENUMERATOR(L27_EffectorId::NO_227, 58),
    ENUMERATOR(L27_EffectorId::NO_228, 59), ENUMERATOR(L27_EffectorId::NO_311, 60),
    ENUMERATOR(L27_EffectorId::NO_312, 61), ENUMERATOR(L27_EffectorId::NO_313, 62),
    ENUMERATOR(L27_EffectorId::NO_314, 63), ENUMERATOR(L27_EffectorId::NO_315, 64),
    ENUMERATOR(L27_EffectorId::NO_316, 65), ENUMERATOR(L27_EffectorId::NO_317, 66),
    ENUMERATOR(L27_EffectorId::NO_318, 67), ENUMERATOR(L27_EffectorId::NO_321, 68),
    ENUMERATOR(L27_EffectorId::NO_322, 69), ENUMERATOR(L27_EffectorId::NO_323, 70),
    ENUMERATOR(L27_EffectorId::NO_324, 71), ENUMERATOR(L27_EffectorId::NO_325, 72),
    ENUMERATOR(L27_EffectorId::NO_326, 73), ENUMERATOR(L27_EffectorId::NO_327, 74),
    ENUMERATOR(L27_EffectorId::NO_328, 75), ENUMERATOR(L27_EffectorId::NO_411, 76),
    ENUMERATOR(L27_EffectorId::NO_412, 77), ENUMERATOR(L27_EffectorId::NO_413, 78),
    ENUMERATOR(L27_EffectorId::NO_414, 79), ENUMERATOR(L27_EffectorId::NO_415, 80),
    ENUMERATOR(L27_EffectorId::NO_416, 81), ENUMERATOR(L27_EffectorId::NO_417, 82),
    ENUMERATOR(L27_EffectorId::NO_418, 83), ENUMERATOR(L27_EffectorId::NO_421, 84),
    ENUMERATOR(L27_EffectorId::NO_422, 85), ENUMERATOR(L27_EffectorId::NO_423, 86),
    ENUMERATOR(L27_EffectorId::NO_424, 87), ENUMERATOR(L27_EffectorId::NO_425, 88),
    ENUMERATOR(L27_EffectorId::NO_426, 89), ENUMERATOR(L27_EffectorId::NO_427, 90),
    ENUMERATOR(L27_EffectorId::NO_428, 91), ENUMERATOR(L27_EffectorId::NO_511, 92),
    ENUMERATOR(L27_EffectorId::NO_512, 93), ENUMERATOR(L27_EffectorId::NO_513, 94),
    ENUMERATOR(L27_EffectorId::NO_514, 95), ENUMERATOR(L27_EffectorId::NO_515, 96),
    ENUMERATOR(L27_EffectorId::NO_516, 97), ENUMERATOR(L27_EffectorId::NO_517, 98),
    ENUMERATOR(L27_EffectorId::NO_518, 99), ENUMERATOR(L27_EffectorId::NO_521, 100),
    ENUMERATOR(L27_EffectorId::NO_522, 101), ENUMERATOR(L27_EffectorId::NO_523, 102),
    ENUMERATOR(L27_EffectorId::NO_524, 103), ENUMERATOR(L27_EffectorId::NO_525, 104),
    ENUMERATOR(L27_EffectorId::NO_526, 105), ENUMERATOR(L27_EffectorId::NO_527, 106),
    ENUMERATOR(L27_EffectorId::NO_528, 107)
};
// There are 106 rows for 108 enumerators: 26 letters, 16 for B1 to B8 and C1 to C8, and 64
// three-digit ones. Unknown and L27_E have none, and "E" leads to E, number 21, not to L27_E,
// number 29. The digits stand on the wire without the NO_ prefix, which exists because a C++ name
// cannot begin with a digit.
const Row<L27_EffectorId> rowsOfWaffensystemkennerMap[] = {
    {"A", L27_EffectorId::A}, {"B", L27_EffectorId::B}, {"C", L27_EffectorId::C}, {"D", L27_EffectorId::D},
    {"E", L27_EffectorId::E}, {"F", L27_EffectorId::F}, {"G", L27_EffectorId::G}, {"H", L27_EffectorId::H},
    {"I", L27_EffectorId::I}, {"J", L27_EffectorId::J}, {"K", L27_EffectorId::K}, {"L", L27_EffectorId::L},
    {"M", L27_EffectorId::M}, {"N", L27_EffectorId::N}, {"O", L27_EffectorId::O}, {"P", L27_EffectorId::P},
    {"Q", L27_EffectorId::Q}, {"R", L27_EffectorId::R}, {"S", L27_EffectorId::S}, {"T", L27_EffectorId::T},
    {"U", L27_EffectorId::U}, {"V", L27_EffectorId::V}, {"W", L27_EffectorId::W}, {"X", L27_EffectorId::X},
    {"Y", L27_EffectorId::Y}, {"Z", L27_EffectorId::Z}, {"B1", L27_EffectorId::B1}, {"B2", L27_EffectorId::B2},
    {"B3", L27_EffectorId::B3}, {"B4", L27_EffectorId::B4}, {"B5", L27_EffectorId::B5}, {"B6", L27_EffectorId::B6},
    {"B7", L27_EffectorId::B7}, {"B8", L27_EffectorId::B8}, {"C1", L27_EffectorId::C1}, {"C2", L27_EffectorId::C2},
    {"C3", L27_EffectorId::C3}, {"C4", L27_EffectorId::C4}, {"C5", L27_EffectorId::C5}, {"C6", L27_EffectorId::C6},
    {"C7", L27_EffectorId::C7}, {"C8", L27_EffectorId::C8}, {"211", L27_EffectorId::NO_211},
    {"212", L27_EffectorId::NO_212}, {"213", L27_EffectorId::NO_213}, {"214", L27_EffectorId::NO_214},
    {"215", L27_EffectorId::NO_215}, {"216", L27_EffectorId::NO_216}, {"217", L27_EffectorId::NO_217},
    {"218", L27_EffectorId::NO_218}, {"221", L27_EffectorId::NO_221}, {"222", L27_EffectorId::NO_222},
    {"223", L27_EffectorId::NO_223}, {"224", L27_EffectorId::NO_224}, {"225", L27_EffectorId::NO_225},
    {"226", L27_EffectorId::NO_226}, {"227", L27_EffectorId::NO_227}, {"228", L27_EffectorId::NO_228},
    {"311", L27_EffectorId::NO_311}, {"312", L27_EffectorId::NO_312}, {"313", L27_EffectorId::NO_313},
    {"314", L27_EffectorId::NO_314}, {"315", L27_EffectorId::NO_315}, {"316", L27_EffectorId::NO_316},
    {"317", L27_EffectorId::NO_317}, {"318", L27_EffectorId::NO_318}, {"321", L27_EffectorId::NO_321},
    {"322", L27_EffectorId::NO_322}, {"323", L27_EffectorId::NO_323}, {"324", L27_EffectorId::NO_324},
    {"325", L27_EffectorId::NO_325}, {"326", L27_EffectorId::NO_326}, {"327", L27_EffectorId::NO_327},
    {"328", L27_EffectorId::NO_328}, {"411", L27_EffectorId::NO_411}, {"412", L27_EffectorId::NO_412},
    {"413", L27_EffectorId::NO_413}, {"414", L27_EffectorId::NO_414}, {"415", L27_EffectorId::NO_415},
    {"416", L27_EffectorId::NO_416}, {"417", L27_EffectorId::NO_417}, {"418", L27_EffectorId::NO_418},
    {"421", L27_EffectorId::NO_421}, {"422", L27_EffectorId::NO_422}, {"423", L27_EffectorId::NO_423},
    {"424", L27_EffectorId::NO_424}, {"425", L27_EffectorId::NO_425}, {"426", L27_EffectorId::NO_426},
    {"427", L27_EffectorId::NO_427}, {"428", L27_EffectorId::NO_428}, {"511", L27_EffectorId::NO_511},
    {"512", L27_EffectorId::NO_512}, {"513", L27_EffectorId::NO_513}, {"514", L27_EffectorId::NO_514},
    {"515", L27_EffectorId::NO_515}, {"516", L27_EffectorId::NO_516}, {"517", L27_EffectorId::NO_517},
    {"518", L27_EffectorId::NO_518}, {"521", L27_EffectorId::NO_521}, {"522", L27_EffectorId::NO_522},
    {"523", L27_EffectorId::NO_523}, {"524", L27_EffectorId::NO_524}, {"525", L27_EffectorId::NO_525},
    {"526", L27_EffectorId::NO_526}, {"527", L27_EffectorId::NO_527}, {"528", L27_EffectorId::NO_528}
};

const Number<L28_Status> numbersOfL28_Status[] = {
    ENUMERATOR(L28_Status::NichtEinsatzbereit, 0), ENUMERATOR(L28_Status::Einsatzbereit, 1)
};
// The one map in this group where a text differs from its enumerator by a blank and a small
// letter, so a text derived from the enumerator's name would not be found.
const Row<L28_Status> rowsOfStatusL28Map[] = {
    {"Nicht einsatzbereit", L28_Status::NichtEinsatzbereit}, {"Einsatzbereit", L28_Status::Einsatzbereit}
};

// The digit in the name is one more than the number: L1 is 0 and L2 is 1. Casting a frequency
// digit straight to this enum would pick the wrong member.
const Number<L46_GpsFrequency> numbersOfL46_GpsFrequency[] = {
    ENUMERATOR(L46_GpsFrequency::L1, 0), ENUMERATOR(L46_GpsFrequency::L2, 1)
};
const Row<L46_GpsFrequency> rowsOfGpsFrequencyMap[] = {
    {"L1", L46_GpsFrequency::L1}, {"L2", L46_GpsFrequency::L2}
};

const Number<L48_TrajectoryRocket> numbersOfL48_TrajectoryRocket[] = {
    ENUMERATOR(L48_TrajectoryRocket::Nominal, 0), ENUMERATOR(L48_TrajectoryRocket::Vertical, 1)
};
const Row<L48_TrajectoryRocket> rowsOfTrajectoryRocketMap[] = {
    {"Nominal", L48_TrajectoryRocket::Nominal}, {"Vertical", L48_TrajectoryRocket::Vertical}
};
// clang-format on

} // namespace

// Besides the two table checks used for every enum, this test covers the conversion functions in
// both directions, because a function could be wrong even when the map is right.
TEST(WireTables, Szenarstatus)
{
    expectNumbers(numbersOfSzenarstatus);
    // If the assertion on the table size fails, only expectRows returns early; the loop below
    // still runs.
    expectRows(szenarstatusMap, rowsOfSzenarstatusMap);
    // The scenario-status conversions go through the same rows.
    for (const Row<Szenarstatus> &row : rowsOfSzenarstatusMap) {
        // Enumerator to text, the reverse of how the map is keyed. The strings are compared in
        // full, case included.
        EXPECT_EQ(szenarstatusToStr(row.enumerator), QString::fromLatin1(row.text));
        // Text to enumerator, for the known texts only; what the function returns for an unknown
        // text is not checked here.
        EXPECT_EQ(number(strToSzenarstatus(QString::fromLatin1(row.text))), number(row.enumerator)) << row.text;
    }
}

TEST(WireTables, Abfeuerungsart)
{
    expectNumbers(numbersOfAbfeuerungsart);
    expectRows(AbfeuerungsartMap, rowsOfAbfeuerungsartMap);
}

TEST(WireTables, Art_L24)
{
    expectNumbers(numbersOfArt_L24);
    expectRows(art_L24Map, rowsOfArt_L24Map);
}

TEST(WireTables, Status_L32)
{
    expectNumbers(numbersOfStatus_L32);
    expectRows(StatusL32Map, rowsOfStatusL32Map);
}

TEST(WireTables, Winkelgruppe)
{
    expectNumbers(numbersOfWinkelgruppe);
    expectRows(winkelgruppeMap, rowsOfWinkelgruppeMap);
}

TEST(WireTables, FlugbahnberechnungFehlercode)
{
    expectNumbers(numbersOfFlugbahnberechnungFehlercode);
    expectRows(FehlercodeMap, rowsOfFehlercodeMap);
}

TEST(WireTables, L45_AnmeldebestaetigungFehlercode)
{
    expectNumbers(numbersOfL45_AnmeldebestaetigungFehlercode);
    expectRows(AnmeldebestaetigungFehlercodeMap, rowsOfAnmeldebestaetigungFehlercodeMap);
}

// The number check covers all twenty enumerators, the row check only the four texts, so an
// enumerator without a wire text is still held to its number.
TEST(WireTables, L4_TargetGeometry)
{
    expectNumbers(numbersOfL4_TargetGeometry);
    expectRows(zielgeometrieMap, rowsOfZielgeometrieMap);
}

TEST(WireTables, L7_Request)
{
    expectNumbers(numbersOfL7_Request);
    expectRows(ForderungMap, rowsOfForderungMap);
}

TEST(WireTables, L19_Oi)
{
    expectNumbers(numbersOfL19_Oi);
    expectRows(ortsIdMap, rowsOfOrtsIdMap);
}

TEST(WireTables, L22_FireHaltCategory)
{
    expectNumbers(numbersOfL22_FireHaltCategory);
    expectRows(feuerHaltKategorieMap, rowsOfFeuerHaltKategorieMap);
}

TEST(WireTables, L25_KindGuidingLine)
{
    expectNumbers(numbersOfL25_KindGuidingLine);
    expectRows(art_L25Map, rowsOfArt_L25Map);
}

TEST(WireTables, L26_EffectingSystemType)
{
    expectNumbers(numbersOfL26_EffectingSystemType);
    expectRows(waffensystemtypMap, rowsOfWaffensystemtypMap);
}

TEST(WireTables, L27_EffectorId)
{
    expectNumbers(numbersOfL27_EffectorId);
    expectRows(waffensystemkennerMap, rowsOfWaffensystemkennerMap);
}

TEST(WireTables, L28_Status)
{
    expectNumbers(numbersOfL28_Status);
    expectRows(StatusL28Map, rowsOfStatusL28Map);
}

TEST(WireTables, L46_GpsFrequency)
{
    expectNumbers(numbersOfL46_GpsFrequency);
    expectRows(GpsFrequencyMap, rowsOfGpsFrequencyMap);
}

TEST(WireTables, L48_TrajectoryRocket)
{
    expectNumbers(numbersOfL48_TrajectoryRocket);
    expectRows(TrajectoryRocketMap, rowsOfTrajectoryRocketMap);
}

// ---------------------------------------------------------------------------------------------------
// Fresh records and telegrams.

namespace {

// An object made the way a host makes one, `T t;` (default-initialisation, which leaves a field
// without an initializer as it finds it), on storage filled with a non-zero pattern first: such a
// field then shows the pattern rather than whatever zero happened to be on the stack.
template <typename T>
class Fresh
{
public:
    // The order matters: fill the storage, make the fill visible to the optimiser, construct, then
    // make the object visible. If the constructor of T throws, the destructor of Fresh does not
    // run, so no half-made object is destroyed.
    Fresh()
    {
        // 0xA5 in every byte makes an untouched field visibly non-zero. A 32-bit signed integer
        // left alone, for instance, would read as 0xA5A5A5A5, that is -1515870811, and fail a
        // comparison with 0.
        std::memset(static_cast<void *>(storage), 0xA5, sizeof storage);
        opaque(storage); // the pattern must not be dropped as a dead store before the constructor
        // No parentheses after T: new (storage) T() would value-initialise, which zeroes the
        // members of a class whose default constructor is implicit and so hides a missing
        // initializer. Placement new takes no memory of its own; the object lives inside storage.
        object = new (storage) T;
        // The compiler must now assume that the object's bytes may have been read or changed, so
        // the later checks load them from memory instead of relying on what it worked out about
        // uninitialised fields.
        opaque(object);
    }
    // The destructor is called by hand because the object was built in a byte array, which would
    // not destroy it. There must be no delete, since nothing was allocated; the bytes go away
    // together with Fresh.
    ~Fresh() { object->~T(); }
    // Copying is barred because object points into this instance's own storage. A copied pointer
    // would refer to the other instance's object, and both destructors would then destroy it.
    Fresh(const Fresh &) = delete;
    Fresh &operator=(const Fresh &) = delete;

    // Gives const access only, so a check cannot alter the record. The reference is valid no
    // longer than the Fresh itself.
    const T &operator*() const { return *object; }

private:
    // An empty asm statement that emits no instruction. Passing the pointer as an input and naming
    // memory as clobbered tells the compiler that whatever p leads to may be read and written
    // here, so earlier stores must really have happened. The syntax is that of GCC and Clang.
    static void opaque(void *p) { asm volatile("" : : "r"(p) : "memory"); }

    // A plain byte array has alignment 1, so alignas(T) is needed for the placement new to be
    // valid. The size is exactly that of T, so the pattern also covers any padding.
    alignas(T) unsigned char storage[sizeof(T)];
    T *object = nullptr;
};

// Picks the checker by overload on the field's declared type, and the trace adds the field's name
// to every failure inside. Nested records stack their traces, so a wrong latitude deep in a record
// is shown with the whole path to it. The do block ends the trace before the next field. Overloads
// are found only if declared earlier, so the checker of an inner record must stand above that of
// the record holding it.
#define EXPECT_FRESH(field)                                                                                            \
    do {                                                                                                               \
        SCOPED_TRACE(#field);                                                                                          \
        expectFresh(field);                                                                                            \
    } while (0)

// Fields hold 0, 0.0, false, the empty text, no element, or the enumerator named.

void expectFresh(const Koordinate &r)
{
    EXPECT_EQ(r.latitude, 0.0);
    EXPECT_EQ(r.longitude, 0.0);
}

// The first nested case: the inner coordinate goes to the overload above, and only the height is
// checked here. Larger records are built up in the same way, so a new field in a small record is
// added in one place.
void expectFresh(const KoordinateMitHoehe &r)
{
    EXPECT_FRESH(r.koordinate);
    EXPECT_EQ(r.hoehe, 0);
}

void expectFresh(const Zeitangabe_DTG &r)
{
    EXPECT_EQ(r.stunden, 0);
    EXPECT_EQ(r.minuten, 0);
    EXPECT_EQ(r.sekunden, 0);
    EXPECT_EQ(r.tag, 0);
    EXPECT_EQ(r.monat, 0);
    EXPECT_EQ(r.jahr, 0);
    // Qt treats a null and an empty QString as equal, so these comparisons accept either; they do
    // not demand that the string be null.
    EXPECT_EQ(r.ZVz, QString());
    EXPECT_EQ(r.ZDS, QString());
    EXPECT_EQ(r.ZDM, QString());
}

// Einheit and Stellungswechseldaten: the same three fields.
template <typename Unit>
void expectFreshUnit(const Unit &r)
{
    EXPECT_EQ(r.verein, QString());
    EXPECT_EQ(r.r, 0);
    EXPECT_EQ(r.oi, L19_Oi::Unknown);
}

// A thin overload over a template with a different name. If the template were itself called
// expectFresh, it would match any type, and a record without a checker would be drawn into it
// instead of being refused as having no matching function.
void expectFresh(const Einheit &r)
{
    expectFreshUnit(r);
}

void expectFresh(const Geschoss &r)
{
    EXPECT_EQ(r.geschosssorte, QString());
    EXPECT_EQ(r.ladung, QString());
    EXPECT_EQ(r.zuender, QString());
    EXPECT_EQ(r.anzahl, 0);
}

void expectFresh(const Wirkungsbereich &r)
{
    EXPECT_EQ(r.grundrichtung, 0);
    EXPECT_EQ(r.links, 0);
    EXPECT_EQ(r.rechts, 0);
}

// An unset target has geometry Unknown, which has no wire text in zielgeometrieMap, so it differs
// from all four geometries that can be read from that map. Both coordinates go through their own
// checkers, chosen by their declared types.
void expectFresh(const Zieldaten &r)
{
    EXPECT_EQ(r.nummer, 0);
    EXPECT_EQ(r.geometrie, L4_TargetGeometry::Unknown);
    EXPECT_FRESH(r.koordinate);
    EXPECT_FRESH(r.relativKoordinate);
    EXPECT_EQ(r.breiteRadius, 0);
    EXPECT_EQ(r.tiefe, 0);
    EXPECT_EQ(r.zielachse, 0);
    EXPECT_EQ(r.zog, 0);
    EXPECT_EQ(r.elemente, 0);
    EXPECT_EQ(r.typ, QString());
    EXPECT_EQ(r.subTyp, QString());
}

void expectFresh(const Erkundungseinheit &r)
{
    EXPECT_EQ(r.verein, QString());
    EXPECT_EQ(r.r, 0);
}

// A list is fresh when it has no elements, so only its size is looked at and no element checker is
// involved. The same holds for the lists in the records below.
void expectFresh(const Erkundungsstellungen &r)
{
    EXPECT_EQ(r.waffenplaetze.size(), 0);
    EXPECT_FRESH(r.wirkungsbereich);
}

void expectFresh(const FeuerkommandoGeschosse &r)
{
    EXPECT_EQ(r.geschosssorte, QString());
    EXPECT_EQ(r.ladung, QString());
    EXPECT_EQ(r.zuender, QString());
    EXPECT_EQ(r.zuenderFunktion, QString());
    EXPECT_EQ(r.zuenderZeit, 0.0);
    EXPECT_EQ(r.anzahl, 0);
    EXPECT_EQ(r.ladungsNummer, 0);
    EXPECT_EQ(r.intervall, 0.0);
}

void expectFresh(const Flugbahnpunkt &r)
{
    EXPECT_EQ(r.zeit, 0.0);
    EXPECT_EQ(r.xRelativ, 0.0);
    EXPECT_EQ(r.yRelativ, 0.0);
    EXPECT_EQ(r.zRelativ, 0.0);
}

void expectFresh(const Streuungsdaten &r)
{
    EXPECT_EQ(r.laengsstreuung, 0.0);
    EXPECT_EQ(r.seitenstreuung, 0.0);
    EXPECT_EQ(r.laengsstreuungH, 0.0);
    EXPECT_EQ(r.seitenstreuungH, 0.0);
}

// The checker for geschoss follows from the field's type. Several records have a field of this
// name, and the projectile records differ in their fields, which is why each of them has its own
// overload.
void expectFresh(const WirkmittelFeuerkommando &r)
{
    EXPECT_EQ(r.kenner, L27_EffectorId::Unknown);
    EXPECT_FRESH(r.auftreffpunkt);
    EXPECT_EQ(r.flugzeit, 0.0);
    EXPECT_EQ(r.gipfelhoehe, 0);
    EXPECT_EQ(r.schussrichtung, 0.0);
    EXPECT_FRESH(r.geschoss);
    EXPECT_EQ(r.flugbahnpunkt.size(), 0);
    EXPECT_FRESH(r.streuung);
}

void expectFresh(const Treffpunkt &r)
{
    EXPECT_FRESH(r.koordinate);
    EXPECT_EQ(r.anzahl, 0);
}

// Two defaults here are ordinary values rather than an Unknown: anflug starts as Nominal and gps
// as L1, both number 0. A record in which they were never set cannot be told from one in which
// they were set to these values.
void expectFresh(const WirkmittelFeuerkommandoRakete &r)
{
    EXPECT_EQ(r.kenner, L27_EffectorId::Unknown);
    EXPECT_EQ(r.treffpunkte.size(), 0);
    EXPECT_EQ(r.flugzeit, 0.0);
    EXPECT_EQ(r.gipfelhoehe, 0);
    EXPECT_EQ(r.schussrichtung, 0.0);
    EXPECT_EQ(r.fallwinkel, 0);
    EXPECT_EQ(r.anflug, L48_TrajectoryRocket::Nominal);
    EXPECT_FRESH(r.geschoss);
    EXPECT_EQ(r.gps, L46_GpsFrequency::L1);
    EXPECT_EQ(r.wirkzeit, 0);
}

void expectFresh(const Feuerkommando &r)
{
    EXPECT_EQ(r.verein, QString());
    EXPECT_EQ(r.typ, L26_EffectingSystemType::Unknown);
    EXPECT_EQ(r.wirkmittel.size(), 0);
    EXPECT_EQ(r.wirkmittelRakete.size(), 0);
}

// Wirkfelddaten and WirkfeldplanungData: the same six fields.
template <typename Planning>
void expectFreshPlanning(const Planning &r)
{
    EXPECT_EQ(r.feuerkampfReferenz, QString());
    EXPECT_FRESH(r.zieldaten);
    // Abfeuerungsart has no Unknown member, so the default is A, a real value with its own wire
    // text. The request in the next line does have one, and it has no row in ForderungMap.
    EXPECT_EQ(r.abfeuerungsArt, Abfeuerungsart::A);
    EXPECT_EQ(r.forderung, L7_Request::Unknown);
    EXPECT_EQ(r.dauer, 0);
    EXPECT_FRESH(r.feuerkommando);
}

void expectFresh(const Wirkfelddaten &r)
{
    expectFreshPlanning(r);
}

void expectFresh(const WirkfeldplanungData &r)
{
    expectFreshPlanning(r);
}

void expectFresh(const Feuerkampfdaten &r)
{
    EXPECT_EQ(r.feuerkampfReferenz, QString());
    EXPECT_EQ(r.verein, QString());
    EXPECT_EQ(r.kenner, L27_EffectorId::Unknown);
}

void expectFresh(const Erkundungsdaten &r)
{
    EXPECT_FRESH(r.einheit);
    EXPECT_FRESH(r.ladeplatz);
    EXPECT_FRESH(r.stellungen);
}

// Has the target, the firing mode, the request and the duration in common with the planning
// records, but holds a list of fire commands instead of a single one and no mission reference. It
// therefore cannot share expectFreshPlanning, which needs a field called feuerkommando.
void expectFresh(const Zielmeldedaten &r)
{
    EXPECT_FRESH(r.zieldaten);
    EXPECT_EQ(r.abfeuerungsArt, Abfeuerungsart::A);
    EXPECT_EQ(r.forderung, L7_Request::Unknown);
    EXPECT_EQ(r.dauer, 0);
    EXPECT_EQ(r.feuerkommandos.size(), 0);
}

void expectFresh(const FeuerHaltDaten &r)
{
    EXPECT_EQ(r.verein, QString());
    EXPECT_EQ(r.kenner, L27_EffectorId::Unknown);
    // Category A is number 0 and a regular category with a wire text, so a fresh record already
    // names a valid category even though its effector is still Unknown.
    EXPECT_EQ(r.kategorie, L22_FireHaltCategory::A);
    EXPECT_EQ(r.feuerkampfReferenz, QString());
    EXPECT_EQ(r.zpNummer, 0) << "-1 is what the reader gives for a payload without it, not the record's default";
    EXPECT_FRESH(r.koordinate);
    EXPECT_EQ(r.radius, 0);
    EXPECT_EQ(r.entladenSchuss, false);
}

void expectFresh(const Feuerstellungsdaten &r)
{
    EXPECT_EQ(r.typ, L26_EffectingSystemType::Unknown);
    // The default is the not-ready status, number 0, so a position counts as ready only after
    // something has set it so.
    EXPECT_EQ(r.status, L28_Status::NichtEinsatzbereit);
    EXPECT_FRESH(r.feuereinheit);
    EXPECT_FRESH(r.mittelpunkt);
    EXPECT_EQ(r.koordinaten.size(), 0);
    EXPECT_EQ(r.geschosse.size(), 0);
    EXPECT_FRESH(r.wirkungsbereich);
}

void expectFresh(const Waffensystemdaten &r)
{
    EXPECT_EQ(r.typ, L26_EffectingSystemType::Unknown);
    EXPECT_EQ(r.kenner, L27_EffectorId::Unknown);
    EXPECT_EQ(r.status, L28_Status::NichtEinsatzbereit);
    EXPECT_FRESH(r.einheit);
    EXPECT_EQ(r.geschosse.size(), 0);
    EXPECT_FRESH(r.koordinate);
    EXPECT_FRESH(r.wirkungsbereich);
}

void expectFresh(const Ladeplatzdaten &r)
{
    EXPECT_FRESH(r.einheit);
    EXPECT_FRESH(r.koordinate);
    EXPECT_EQ(r.geschosse.size(), 0);
}

void expectFresh(const Stellungswechseldaten &r)
{
    expectFreshUnit(r);
}

void expectFresh(const Munitionsdaten &r)
{
    EXPECT_EQ(r.verein, QString());
}

void expectFresh(const LpMunitionsdaten &r)
{
    EXPECT_FRESH(r.einheit);
}

// The kind starts as FFA, a regular member with number 0, since the enum has no Unknown. Both time
// fields are checked down to the last component through the overload for their type.
void expectFresh(const Koordinierungsdaten &r)
{
    EXPECT_EQ(r.art, L25_KindGuidingLine::FFA);
    EXPECT_EQ(r.name, QString());
    EXPECT_EQ(r.meldungsnummer, 0);
    EXPECT_EQ(r.truppenteil, QString());
    EXPECT_FRESH(r.ab);
    EXPECT_FRESH(r.bis);
    EXPECT_EQ(r.koordinaten.size(), 0);
    EXPECT_FRESH(r.mittelpunkt);
    EXPECT_EQ(r.radius, 0);
    EXPECT_EQ(r.maxGipfel, 0);
}

// As with the coordination record, the kind has no neutral member and starts as AL, number 0. In
// Art_L24, a plain enum, that would be easy to confuse with a bare 0, so the comparison names the
// enumerator.
void expectFresh(const Fuehrungsdaten &r)
{
    EXPECT_EQ(r.art, Art_L24::AL);
    EXPECT_EQ(r.name, QString());
    EXPECT_EQ(r.meldungsnummer, 0);
    EXPECT_FRESH(r.ab);
    EXPECT_FRESH(r.bis);
    EXPECT_EQ(r.koordinaten.size(), 0);
    EXPECT_EQ(r.linkerNachbar, QString());
    EXPECT_EQ(r.rechterNachbar, QString());
}

void expectFresh(const FlugbahnberechnungGeschosse &r)
{
    EXPECT_EQ(r.geschosssorte, QString());
    EXPECT_EQ(r.ladung, QString());
    EXPECT_EQ(r.zuender, QString());
    EXPECT_EQ(r.zuenderFunktion, QString());
}

void expectFresh(const FlugbahndatenGeschosse &r)
{
    EXPECT_EQ(r.geschosssorte, QString());
    EXPECT_EQ(r.ladung, QString());
    EXPECT_EQ(r.ladungsNummer, 0);
    EXPECT_EQ(r.zuender, QString());
    EXPECT_EQ(r.zuenderFunktion, QString());
    EXPECT_EQ(r.zuenderZeit, 0.0);
}

void expectFresh(const FlugBerechnungsDaten &r)
{
    EXPECT_FRESH(r.standort);
    EXPECT_FRESH(r.zielkoordinate);
    EXPECT_EQ(r.waffensystem, L26_EffectingSystemType::Unknown);
    EXPECT_FRESH(r.geschoss);
    EXPECT_EQ(r.sprenghoehe, 0);
    EXPECT_EQ(r.winkelgruppe, Winkelgruppe::Untere);
}

void expectFresh(const Flugbahndaten &r)
{
    // A fresh result already says Ok, so the code alone does not show that a trajectory was
    // calculated. Whoever reports a failure has to set the field.
    EXPECT_EQ(r.fehlercode, FlugbahnberechnungFehlercode::Ok);
    EXPECT_FRESH(r.zielkoordinate);
    EXPECT_EQ(r.waffensystem, L26_EffectingSystemType::Unknown);
    // These fields are compared with the integer 0, while the fire-command records use 0.0 for
    // flugzeit and schussrichtung. The comparison with zero holds for integer and floating-point
    // fields alike.
    EXPECT_EQ(r.flugzeit, 0);
    EXPECT_EQ(r.gipfelhoehe, 0);
    EXPECT_EQ(r.schussrichtung, 0);
    EXPECT_EQ(r.fallwinkel, 0);
    EXPECT_EQ(r.flugbahnpunkt.size(), 0);
    EXPECT_FRESH(r.streuung);
    EXPECT_FRESH(r.geschoss);
}

// Anmeldedaten and EXRegistration: the same three fields.
template <typename Registration>
void expectFreshRegistration(const Registration &r)
{
    EXPECT_EQ(r.partyId, 0);
    EXPECT_EQ(r.korvuVerbund, false);
    EXPECT_EQ(r.szenar, QString());
}

void expectFresh(const Anmeldedaten &r)
{
    expectFreshRegistration(r);
}

void expectFresh(const Abmeldedaten &r)
{
    EXPECT_EQ(r.partyId, 0);
}

// The default is Ok, number 0, so a confirmation that nobody filled in reads as an accepted
// registration; every refusal must be set explicitly.
void expectFresh(const AnBestaetigungsdaten &r)
{
    EXPECT_EQ(r.error, L45_AnmeldebestaetigungFehlercode::Ok);
}

void expectFresh(const TechnischeDaten &r)
{
    EXPECT_EQ(r.status, Status_L32::INV);
    EXPECT_EQ(r.beschreibung, QString());
}

void expectFresh(const FreitextDaten &r)
{
    EXPECT_EQ(r.text, QString());
}

void expectFresh(const ManuelleQuittungDaten &r)
{
    EXPECT_EQ(r.feuerkampfreferenz, QString());
}

void expectFresh(const EXRegistration &r)
{
    expectFreshRegistration(r);
}

void expectFresh(const EXDeregistration &r)
{
    EXPECT_EQ(r.partyId, 0);
}

// Starts as Inaktiv, number 0, the first of the four scenario states.
void expectFresh(const EXStatus &r)
{
    EXPECT_EQ(r.status, Szenarstatus::Inaktiv);
}

} // namespace

// A record on its own, and a telegram's own fields: those it holds itself or its data record.
#define EXPECT_FRESH_RECORD(Record) EXPECT_FRESH(*Fresh<Record>())
// The parentheses are needed because the member access binds tighter than the dereference. The
// Fresh temporary lives until the end of the full expression, which is the expectFresh call, so
// the reference stays valid throughout the check. The trace shows class and field, for example
// (*Fresh<ExFeuern>()).feuerkampfdaten.
#define EXPECT_FRESH_TELEGRAM(Class, field) EXPECT_FRESH((*Fresh<Class>()).field)

// Records are checked both alone and, where a telegram line follows, inside the telegram. The
// second check is not redundant: a telegram's constructor or member initializer could give the
// record other values than it has by itself.
TEST(Fresh, ConnectionAndStatus)
{
    EXPECT_FRESH_RECORD(Anmeldedaten);
    EXPECT_FRESH_RECORD(Abmeldedaten);
    EXPECT_FRESH_RECORD(AnBestaetigungsdaten);
    EXPECT_FRESH_RECORD(TechnischeDaten);
    EXPECT_FRESH_RECORD(FreitextDaten);
    EXPECT_FRESH_RECORD(ManuelleQuittungDaten);
    EXPECT_FRESH_RECORD(EXRegistration);
    EXPECT_FRESH_RECORD(EXDeregistration);
    EXPECT_FRESH_RECORD(EXStatus);
    EXPECT_FRESH_TELEGRAM(ExAnmeldebestaetigung, anBestaetigungsdaten);
    EXPECT_FRESH_TELEGRAM(ExTqTechnischeQuittung, technischeDaten);
    EXPECT_FRESH_TELEGRAM(ExAqFreitextmeldung, freitextDaten);
    EXPECT_FRESH_TELEGRAM(ExMqManuelleQuittung, mqManuelleQuittungDaten);
}

// These are the small records that larger ones hold. When one of them has a wrong default, this
// test fails along with those of the records containing it, and its short trace points straight to
// the cause.
TEST(Fresh, BuildingBlocks)
{
    EXPECT_FRESH_RECORD(Koordinate);
    EXPECT_FRESH_RECORD(KoordinateMitHoehe);
    EXPECT_FRESH_RECORD(Zeitangabe_DTG);
    EXPECT_FRESH_RECORD(Einheit);
    EXPECT_FRESH_RECORD(Geschoss);
    EXPECT_FRESH_RECORD(Wirkungsbereich);
    EXPECT_FRESH_RECORD(Zieldaten);
    EXPECT_FRESH_RECORD(Erkundungseinheit);
    EXPECT_FRESH_RECORD(Erkundungsstellungen);
}

// Each record here is made on its own, which matters for those that others keep in lists: a fresh
// list is empty, so checking the holder never reaches an element.
TEST(Fresh, FireCommands)
{
    EXPECT_FRESH_RECORD(FeuerkommandoGeschosse);
    EXPECT_FRESH_RECORD(Flugbahnpunkt);
    EXPECT_FRESH_RECORD(Streuungsdaten);
    EXPECT_FRESH_RECORD(WirkmittelFeuerkommando);
    EXPECT_FRESH_RECORD(Treffpunkt);
    EXPECT_FRESH_RECORD(WirkmittelFeuerkommandoRakete);
    EXPECT_FRESH_RECORD(Feuerkommando);
}

TEST(Fresh, FireMissions)
{
    EXPECT_FRESH_RECORD(Wirkfelddaten);
    EXPECT_FRESH_RECORD(Feuerkampfdaten);
    EXPECT_FRESH_RECORD(Erkundungsdaten);
    EXPECT_FRESH_RECORD(Zielmeldedaten);
    EXPECT_FRESH_RECORD(WirkfeldplanungData);
    EXPECT_FRESH_RECORD(FeuerHaltDaten);
    EXPECT_FRESH_TELEGRAM(ExUvraPlanning, wirkfeldplanungData);
    // Five telegrams have a member called feuerkampfdaten, and each is made and checked
    // separately, because each class sets up its own member. The last of them begins with a small
    // letter, and the spelling must match the class.
    EXPECT_FRESH_TELEGRAM(ExFeuerbereit, feuerkampfdaten);
    EXPECT_FRESH_TELEGRAM(ExFeuern, feuerkampfdaten);
    EXPECT_FRESH_TELEGRAM(ExAbgefeuert, feuerkampfdaten);
    EXPECT_FRESH_TELEGRAM(ExVollzugsmeldung, feuerkampfdaten);
    EXPECT_FRESH_TELEGRAM(exNichtFeuern, feuerkampfdaten);
    EXPECT_FRESH_TELEGRAM(ExErkundungsergebnisse, erkundungsdaten);
    EXPECT_FRESH_TELEGRAM(ExFeuerkampf, zielmeldedaten);
    EXPECT_FRESH_TELEGRAM(ExFeuerhalt, feuerHaltDaten);
}

// Munitionsdaten and LpMunitionsdaten are checked only as records here; the other six are also
// looked at inside a telegram.
TEST(Fresh, PositionReportsAndCoordination)
{
    EXPECT_FRESH_RECORD(Feuerstellungsdaten);
    EXPECT_FRESH_RECORD(Waffensystemdaten);
    EXPECT_FRESH_RECORD(Ladeplatzdaten);
    EXPECT_FRESH_RECORD(Stellungswechseldaten);
    EXPECT_FRESH_RECORD(Munitionsdaten);
    EXPECT_FRESH_RECORD(LpMunitionsdaten);
    EXPECT_FRESH_RECORD(Koordinierungsdaten);
    EXPECT_FRESH_RECORD(Fuehrungsdaten);
    EXPECT_FRESH_TELEGRAM(ExFeuerstellungFS, feuerstellungsdaten);
    EXPECT_FRESH_TELEGRAM(ExFeuerstellungWS, waffensystemdaten);
    EXPECT_FRESH_TELEGRAM(ExFeuerstellungLP, ladeplatzdaten);
    EXPECT_FRESH_TELEGRAM(ExStellungswechsel, stellungswechseldaten);
    EXPECT_FRESH_TELEGRAM(ExHqKoordinierungsmassnahmen, koordinierungsdaten);
    EXPECT_FRESH_TELEGRAM(ExHqFuehrungslinien, fuehrungsdaten);
}

// The projectile record of the calculation request and that of the result have different fields,
// so both are listed, followed by the request and result data that are checked again inside their
// telegrams.
TEST(Fresh, Trajectory)
{
    EXPECT_FRESH_RECORD(FlugbahnberechnungGeschosse);
    EXPECT_FRESH_RECORD(FlugbahndatenGeschosse);
    EXPECT_FRESH_RECORD(FlugBerechnungsDaten);
    EXPECT_FRESH_RECORD(Flugbahndaten);
    EXPECT_FRESH_TELEGRAM(ExFlugbahnberechnung, flugbahnberechnungDaten);
    EXPECT_FRESH_TELEGRAM(ExFlugbahndaten, flugbahndaten);
}
