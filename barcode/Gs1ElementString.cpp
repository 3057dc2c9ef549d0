#include "barcode/Gs1ElementString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "barcode/Barcode.h"
#include "barcode/Encoders.h"

namespace {

// Which characters a part of an AI's data may hold.
enum class TAiSet : std::uint8_t {
    Digits,
    Set82,  // GS1's 82 characters: letters, digits and 20 signs, no space
    Set39,  // GS1's 39 characters: capitals, digits, "#", "-" and "/"
    Set64,  // the file-safe Base64 set: letters, digits, "-", "_" and "=" to pad
    Slash,  // only "/", between two numbers
};

// What a part's content must be beyond its characters.
enum class TAiCheck : std::uint8_t {
    None,
    CheckDigit,    // a GS1 key: its last digit is the check digit of the others
    Date,          // YYMMDD
    DateDay00,     // YYMMDD, or YYMM00 when the day is not known
    DateHour,      // YYMMDDHH
    DateTime,      // YYMMDDHHMM
    Dates,         // YYMMDD, or two of them (a first and a last day)
    FullDate,      // YYYYMMDD
    FullDateTime,  // YYYYMMDDHHMM
    TimeOfDay,     // HHMM, or nothing when the time is not given
};

struct TAiPart {
    TAiSet Set = TAiSet::Digits;
    std::uint8_t Min = 0;
    std::uint8_t Max = 0;
    TAiCheck Check = TAiCheck::None;
};

// The AIs from First to Last, all of Digits digits, take the same data: a
// run of parts, of which only the last may vary in length.
struct TAiRule {
    std::uint16_t First = 0;
    std::uint16_t Last = 0;
    std::uint8_t Digits = 0;
    std::uint8_t PartCount = 0;
    std::array<TAiPart, 3> Parts{};
};

using enum TAiSet;
using enum TAiCheck;

constexpr TAiPart N(int length, TAiCheck check = None) {
    return {Digits, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length), check};
}
constexpr TAiPart NUpTo(int most, int fewest = 1, TAiCheck check = None) {
    return {Digits, static_cast<std::uint8_t>(fewest), static_cast<std::uint8_t>(most), check};
}
constexpr TAiPart X(int length) {
    return {Set82, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length), None};
}
constexpr TAiPart XUpTo(int most, int fewest = 1) {
    return {Set82, static_cast<std::uint8_t>(fewest), static_cast<std::uint8_t>(most), None};
}
constexpr TAiPart YUpTo(int most) {
    return {Set39, 1, static_cast<std::uint8_t>(most), None};
}
constexpr TAiPart ZUpTo(int most) {
    return {Set64, 1, static_cast<std::uint8_t>(most), None};
}
constexpr TAiPart OptionalTime() {
    return {Digits, 0, 4, TimeOfDay};
}
constexpr TAiPart SlashSign() {
    return {Slash, 1, 1, None};
}

constexpr TAiRule Ai(int digits, int first, int last, TAiPart a) {
    return {static_cast<std::uint16_t>(first),
            static_cast<std::uint16_t>(last),
            static_cast<std::uint8_t>(digits),
            1,
            {a, {}, {}}};
}
constexpr TAiRule Ai(int digits, int first, int last, TAiPart a, TAiPart b) {
    return {static_cast<std::uint16_t>(first),
            static_cast<std::uint16_t>(last),
            static_cast<std::uint8_t>(digits),
            2,
            {a, b, {}}};
}
constexpr TAiRule Ai(int digits, int first, int last, TAiPart a, TAiPart b, TAiPart c) {
    return {static_cast<std::uint16_t>(first),
            static_cast<std::uint16_t>(last),
            static_cast<std::uint8_t>(digits),
            3,
            {a, b, c}};
}

// The application identifiers of the GS1 General Specifications (release
// 24, January 2024) with the format of their data. A 4-digit AI whose last
// digit gives the decimal places of a measure is one row for its digits 0
// to 5 (0 to 9 for prices and amounts).
constexpr std::array<TAiRule, 161> AiRules{{
    Ai(2, 0, 0, N(18, CheckDigit)),                      // 00 SSCC
    Ai(2, 1, 1, N(14, CheckDigit)),                      // 01 GTIN
    Ai(2, 2, 2, N(14, CheckDigit)),                      // 02 GTIN of contained items
    Ai(2, 3, 3, N(14, CheckDigit)),                      // 03 GTIN of a made-to-order item
    Ai(2, 10, 10, XUpTo(20)),                            // 10 batch or lot
    Ai(2, 11, 13, N(6, DateDay00)),                      // 11-13 production, due, packaging date
    Ai(2, 15, 17, N(6, DateDay00)),                      // 15-17 best before, sell by, expiry
    Ai(2, 20, 20, N(2)),                                 // 20 variant
    Ai(2, 21, 21, XUpTo(20)),                            // 21 serial number
    Ai(2, 22, 22, XUpTo(20)),                            // 22 consumer product variant
    Ai(3, 235, 235, XUpTo(28)),                          // 235 third-party serial
    Ai(3, 240, 241, XUpTo(30)),                          // 240 additional ID, 241 customer part
    Ai(3, 242, 242, NUpTo(6)),                           // 242 made-to-order variation
    Ai(3, 243, 243, XUpTo(20)),                          // 243 packaging component
    Ai(3, 250, 251, XUpTo(30)),                          // 250 secondary serial, 251 source entity
    Ai(3, 253, 253, N(13, CheckDigit), XUpTo(17, 0)),    // 253 GDTI
    Ai(3, 254, 254, XUpTo(20)),                          // 254 GLN extension
    Ai(3, 255, 255, N(13, CheckDigit), NUpTo(12, 0)),    // 255 GCN
    Ai(2, 30, 30, NUpTo(8)),                             // 30 variable count
    Ai(4, 3100, 3105, N(6)),                             // 310n net weight, kg
    Ai(4, 3110, 3115, N(6)),                             // 311n length, m
    Ai(4, 3120, 3125, N(6)),                             // 312n width, m
    Ai(4, 3130, 3135, N(6)),                             // 313n depth, m
    Ai(4, 3140, 3145, N(6)),                             // 314n area, m²
    Ai(4, 3150, 3155, N(6)),                             // 315n net volume, l
    Ai(4, 3160, 3165, N(6)),                             // 316n net volume, m³
    Ai(4, 3200, 3205, N(6)),                             // 320n net weight, lb
    Ai(4, 3210, 3215, N(6)),                             // 321n length, in
    Ai(4, 3220, 3225, N(6)),                             // 322n length, ft
    Ai(4, 3230, 3235, N(6)),                             // 323n length, yd
    Ai(4, 3240, 3245, N(6)),                             // 324n width, in
    Ai(4, 3250, 3255, N(6)),                             // 325n width, ft
    Ai(4, 3260, 3265, N(6)),                             // 326n width, yd
    Ai(4, 3270, 3275, N(6)),                             // 327n depth, in
    Ai(4, 3280, 3285, N(6)),                             // 328n depth, ft
    Ai(4, 3290, 3295, N(6)),                             // 329n depth, yd
    Ai(4, 3300, 3305, N(6)),                             // 330n logistic weight, kg
    Ai(4, 3310, 3315, N(6)),                             // 331n length, m, logistic
    Ai(4, 3320, 3325, N(6)),                             // 332n width, m, logistic
    Ai(4, 3330, 3335, N(6)),                             // 333n depth, m, logistic
    Ai(4, 3340, 3345, N(6)),                             // 334n area, m², logistic
    Ai(4, 3350, 3355, N(6)),                             // 335n volume, l, logistic
    Ai(4, 3360, 3365, N(6)),                             // 336n volume, m³, logistic
    Ai(4, 3370, 3375, N(6)),                             // 337n kilograms per m²
    Ai(4, 3400, 3405, N(6)),                             // 340n logistic weight, lb
    Ai(4, 3410, 3415, N(6)),                             // 341n length, in, logistic
    Ai(4, 3420, 3425, N(6)),                             // 342n length, ft, logistic
    Ai(4, 3430, 3435, N(6)),                             // 343n length, yd, logistic
    Ai(4, 3440, 3445, N(6)),                             // 344n width, in, logistic
    Ai(4, 3450, 3455, N(6)),                             // 345n width, ft, logistic
    Ai(4, 3460, 3465, N(6)),                             // 346n width, yd, logistic
    Ai(4, 3470, 3475, N(6)),                             // 347n depth, in, logistic
    Ai(4, 3480, 3485, N(6)),                             // 348n depth, ft, logistic
    Ai(4, 3490, 3495, N(6)),                             // 349n depth, yd, logistic
    Ai(4, 3500, 3505, N(6)),                             // 350n area, in²
    Ai(4, 3510, 3515, N(6)),                             // 351n area, ft²
    Ai(4, 3520, 3525, N(6)),                             // 352n area, yd²
    Ai(4, 3530, 3535, N(6)),                             // 353n area, in², logistic
    Ai(4, 3540, 3545, N(6)),                             // 354n area, ft², logistic
    Ai(4, 3550, 3555, N(6)),                             // 355n area, yd², logistic
    Ai(4, 3560, 3565, N(6)),                             // 356n net weight, troy oz
    Ai(4, 3570, 3575, N(6)),                             // 357n net volume, oz
    Ai(4, 3600, 3605, N(6)),                             // 360n net volume, qt
    Ai(4, 3610, 3615, N(6)),                             // 361n net volume, gal
    Ai(4, 3620, 3625, N(6)),                             // 362n volume, qt, logistic
    Ai(4, 3630, 3635, N(6)),                             // 363n volume, gal, logistic
    Ai(4, 3640, 3645, N(6)),                             // 364n volume, in³
    Ai(4, 3650, 3655, N(6)),                             // 365n volume, ft³
    Ai(4, 3660, 3665, N(6)),                             // 366n volume, yd³
    Ai(4, 3670, 3675, N(6)),                             // 367n volume, in³, logistic
    Ai(4, 3680, 3685, N(6)),                             // 368n volume, ft³, logistic
    Ai(4, 3690, 3695, N(6)),                             // 369n volume, yd³, logistic
    Ai(2, 37, 37, NUpTo(8)),                             // 37 count of trade items
    Ai(4, 3900, 3909, NUpTo(15)),                        // 390n amount payable, one currency
    Ai(4, 3910, 3919, N(3), NUpTo(15)),                  // 391n amount payable, ISO currency
    Ai(4, 3920, 3929, NUpTo(15)),                        // 392n price, one currency
    Ai(4, 3930, 3939, N(3), NUpTo(15)),                  // 393n price, ISO currency
    Ai(4, 3940, 3943, N(4)),                             // 394n percentage off a coupon
    Ai(4, 3950, 3955, N(6)),                             // 395n amount payable per unit
    Ai(3, 400, 400, XUpTo(30)),                          // 400 customer's order number
    Ai(3, 401, 401, XUpTo(30)),                          // 401 GINC
    Ai(3, 402, 402, N(17, CheckDigit)),                  // 402 GSIN
    Ai(3, 403, 403, XUpTo(30)),                          // 403 routing code
    Ai(3, 410, 417, N(13, CheckDigit)),                  // 410-417 GLNs: ship to, bill to, ...
    Ai(3, 420, 420, XUpTo(20)),                          // 420 ship-to postal code
    Ai(3, 421, 421, N(3), XUpTo(9)),                     // 421 ship-to postal code, ISO country
    Ai(3, 422, 422, N(3)),                               // 422 country of origin
    Ai(3, 423, 423, NUpTo(15, 3)),                       // 423 countries of initial processing
    Ai(3, 424, 424, N(3)),                               // 424 country of processing
    Ai(3, 425, 425, NUpTo(15, 3)),                       // 425 countries of disassembly
    Ai(3, 426, 426, N(3)),                               // 426 country of the full process chain
    Ai(3, 427, 427, XUpTo(3)),                           // 427 country subdivision of origin
    Ai(4, 4300, 4301, XUpTo(35)),                        // 4300-4301 ship-to company, contact
    Ai(4, 4302, 4306, XUpTo(70)),                        // 4302-4306 ship-to address
    Ai(4, 4307, 4307, X(2)),                             // 4307 ship-to country
    Ai(4, 4308, 4308, XUpTo(30)),                        // 4308 ship-to telephone
    Ai(4, 4309, 4309, N(20)),                            // 4309 ship-to geolocation
    Ai(4, 4310, 4311, XUpTo(35)),                        // 4310-4311 return-to company, contact
    Ai(4, 4312, 4316, XUpTo(70)),                        // 4312-4316 return-to address
    Ai(4, 4317, 4317, X(2)),                             // 4317 return-to country
    Ai(4, 4318, 4318, XUpTo(20)),                        // 4318 return-to postal code
    Ai(4, 4319, 4319, XUpTo(30)),                        // 4319 return-to telephone
    Ai(4, 4320, 4320, XUpTo(35)),                        // 4320 service code description
    Ai(4, 4321, 4323, N(1)),                             // 4321-4323 dangerous goods, ...
    Ai(4, 4324, 4325, N(10, DateTime)),                  // 4324-4325 delivery date and time
    Ai(4, 4326, 4326, N(6, Date)),                       // 4326 release date
    Ai(4, 4330, 4333, N(6), XUpTo(1, 0)),                // 4330-4333 temperatures, "-" below 0
    Ai(4, 7001, 7001, N(13)),                            // 7001 NATO stock number
    Ai(4, 7002, 7002, XUpTo(30)),                        // 7002 carcass classification
    Ai(4, 7003, 7003, N(10, DateTime)),                  // 7003 expiry date and time
    Ai(4, 7004, 7004, NUpTo(4)),                         // 7004 active potency
    Ai(4, 7005, 7005, XUpTo(12)),                        // 7005 catch area
    Ai(4, 7006, 7006, N(6, Date)),                       // 7006 first freeze date
    Ai(4, 7007, 7007, NUpTo(12, 6, Dates)),              // 7007 harvest date or dates
    Ai(4, 7008, 7008, XUpTo(3)),                         // 7008 aquatic species
    Ai(4, 7009, 7009, XUpTo(10)),                        // 7009 fishing gear
    Ai(4, 7010, 7010, XUpTo(2)),                         // 7010 production method
    Ai(4, 7011, 7011, N(6, Date), OptionalTime()),       // 7011 test by date [and time]
    Ai(4, 7020, 7022, XUpTo(20)),                        // 7020-7022 refurbishment lot, ...
    Ai(4, 7023, 7023, XUpTo(30)),                        // 7023 GIAI of an assembly
    Ai(4, 7030, 7039, N(3), XUpTo(27)),                  // 703n approval number of a processor
    Ai(4, 7040, 7040, N(1), X(3)),                       // 7040 UIC with extension
    Ai(4, 7041, 7041, XUpTo(4)),                         // 7041 UN/CEFACT freight unit type
    Ai(3, 710, 716, XUpTo(20)),                          // 710-716 national healthcare numbers
    Ai(4, 7230, 7239, X(2), XUpTo(28)),                  // 723n certification reference
    Ai(4, 7240, 7240, XUpTo(20)),                        // 7240 protocol ID
    Ai(4, 7241, 7241, N(2)),                             // 7241 AIDC media type
    Ai(4, 7242, 7242, XUpTo(25)),                        // 7242 version control number
    Ai(4, 7250, 7250, N(8, FullDate)),                   // 7250 date of birth
    Ai(4, 7251, 7251, N(12, FullDateTime)),              // 7251 date and time of birth
    Ai(4, 7252, 7252, N(1)),                             // 7252 biological sex (ISO 5218)
    Ai(4, 7253, 7254, XUpTo(40)),                        // 7253 family name, 7254 given name
    Ai(4, 7255, 7255, XUpTo(10)),                        // 7255 name suffix
    Ai(4, 7256, 7256, XUpTo(90)),                        // 7256 full name
    Ai(4, 7257, 7257, XUpTo(70)),                        // 7257 address of a person
    Ai(4, 7258, 7258, N(1), SlashSign(), N(1)),          // 7258 birth sequence, "1/2"
    Ai(4, 7259, 7259, XUpTo(40)),                        // 7259 baby's name
    Ai(4, 8001, 8001, N(14)),                            // 8001 roll products
    Ai(4, 8002, 8002, XUpTo(20)),                        // 8002 mobile phone identifier
    Ai(4, 8003, 8003, N(14, CheckDigit), XUpTo(16, 0)),  // 8003 GRAI
    Ai(4, 8004, 8004, XUpTo(30)),                        // 8004 GIAI
    Ai(4, 8005, 8005, N(6)),                             // 8005 price per unit
    Ai(4, 8006, 8006, N(14, CheckDigit), N(2), N(2)),    // 8006 ITIP
    Ai(4, 8007, 8007, XUpTo(34)),                        // 8007 IBAN
    Ai(4, 8008, 8008, N(8, DateHour), NUpTo(4, 0)),      // 8008 production date and time
    Ai(4, 8009, 8009, XUpTo(50)),                        // 8009 sensor indicator
    Ai(4, 8010, 8010, YUpTo(30)),                        // 8010 CPID
    Ai(4, 8011, 8011, NUpTo(12)),                        // 8011 CPID serial
    Ai(4, 8012, 8012, XUpTo(20)),                        // 8012 software version
    Ai(4, 8013, 8014, XUpTo(25)),                        // 8013 GMN, 8014 MUDI
    Ai(4, 8017, 8018, N(18, CheckDigit)),                // 8017-8018 GSRN
    Ai(4, 8019, 8019, NUpTo(10)),                        // 8019 service relation instance
    Ai(4, 8020, 8020, XUpTo(25)),                        // 8020 payment slip reference
    Ai(4, 8026, 8026, N(14, CheckDigit), N(2), N(2)),    // 8026 ITIP of contained items
    Ai(4, 8030, 8030, ZUpTo(90)),                        // 8030 digital signature
    Ai(4, 8110, 8110, XUpTo(70)),                        // 8110 coupon code (North America)
    Ai(4, 8111, 8111, N(4)),                             // 8111 loyalty points of a coupon
    Ai(4, 8112, 8112, XUpTo(70)),                        // 8112 paperless coupon code
    Ai(4, 8200, 8200, XUpTo(70)),                        // 8200 extended packaging URL
    Ai(2, 90, 90, XUpTo(30)),                            // 90 mutually agreed
    Ai(2, 91, 99, XUpTo(90)),                            // 91-99 company internal
}};
static_assert(AiRules.size() == 161);
static_assert(std::ranges::all_of(AiRules, [](const TAiRule& rule) { return rule.Digits != 0; }),
              "every row of the table is filled in");

// No AI may be read as two: the ranges of one length do not overlap.
constexpr bool NoTwoRulesOverlap() {
    for (std::size_t i = 0; i < AiRules.size(); ++i) {
        for (std::size_t j = i + 1; j < AiRules.size(); ++j) {
            const TAiRule& a = AiRules[i];
            const TAiRule& b = AiRules[j];
            if (a.Digits == b.Digits && a.First <= b.Last && b.First <= a.Last) return false;
        }
    }
    return true;
}
static_assert(NoTwoRulesOverlap());

bool InSet(TAiSet set, char c) {
    const bool digit = c >= '0' && c <= '9';
    const bool capital = c >= 'A' && c <= 'Z';
    switch (set) {
        case Digits:
            return digit;
        case Set39:
            return digit || capital || c == '#' || c == '-' || c == '/';
        case Set64:
            return digit || capital || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '=';
        case Slash:
            return c == '/';
        case Set82:
            // "(" and ")" belong to the set but would end the data here.
            return digit || capital || (c >= 'a' && c <= 'z') ||
                   std::string_view("!\"%&'*+,-./:;<=>?_").find(c) != std::string_view::npos;
    }
    return false;
}

int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = 10 * value + (c - '0');
    return value;
}

bool ValidDate(std::string_view yymmdd, bool day00) {
    const int year = Number(yymmdd.substr(0, 2));
    const int month = Number(yymmdd.substr(2, 2));
    const int day = Number(yymmdd.substr(4, 2));
    if (month < 1 || month > 12) return false;
    if (day == 0) return day00;
    // Two-digit years fall within 50 years of today, where every fourth
    // year is a leap year.
    constexpr std::array<int, 12> days{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 != 0) return day <= 28;
    return day <= days[static_cast<std::size_t>(month - 1)];
}

// A date with its century: the Gregorian leap years.
bool ValidFullDate(std::string_view yyyymmdd) {
    const int year = Number(yyyymmdd.substr(0, 4));
    const int month = Number(yyyymmdd.substr(4, 2));
    const int day = Number(yyyymmdd.substr(6, 2));
    if (month < 1 || month > 12 || day < 1) return false;
    constexpr std::array<int, 12> days{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 2 && !leap) return day <= 28;
    return day <= days[static_cast<std::size_t>(month - 1)];
}

bool ValidHour(std::string_view hh) {
    return Number(hh) <= 23;
}

bool ValidTimeOfDay(std::string_view hhmm) {
    return ValidHour(hhmm.substr(0, 2)) && Number(hhmm.substr(2, 2)) <= 59;
}

const TAiRule* RuleOf(std::string_view ai) {
    const int value = Number(ai);
    for (const TAiRule& rule : AiRules) {
        if (rule.Digits == ai.size() && value >= rule.First && value <= rule.Last) return &rule;
    }
    return nullptr;
}

class TElementChecker {
public:
    TElementChecker(std::string_view name, std::string_view ai) : FName(name), FAi(ai) {}

    [[noreturn]] void Refuse(MessageKind kind, std::vector<std::string> more = {}) const {
        std::vector<std::string> args{std::string(FName), std::string(FAi)};
        for (std::string& arg : more) args.push_back(std::move(arg));
        throw EBarcodeError(TMessage{kind, std::move(args)});
    }

    // The data of the AI, with the check digit of a short key appended.
    std::string Checked(const TAiRule& rule, std::string_view data) const {
        std::string checked(data);
        const TAiPart& first = rule.Parts[0];
        if (rule.PartCount == 1 && first.Check == CheckDigit && first.Min == first.Max &&
            data.size() + 1 == first.Max && IsAllIn(Digits, data)) {
            checked += Gs1CheckDigit(data);
        }
        std::size_t fewest = 0;
        std::size_t most = 0;
        for (std::size_t i = 0; i < rule.PartCount; ++i) {
            fewest += rule.Parts[i].Min;
            most += rule.Parts[i].Max;
        }
        if (checked.size() < fewest || checked.size() > most) {
            if (fewest == most) Refuse(MessageKind::Gs1WrongLength, {std::to_string(most)});
            Refuse(MessageKind::Gs1LengthRange, {std::to_string(fewest), std::to_string(most)});
        }
        std::string_view rest = checked;
        for (std::size_t i = 0; i < rule.PartCount; ++i) {
            const TAiPart& part = rule.Parts[i];
            const std::string_view piece =
                rest.substr(0, std::min<std::size_t>(part.Max, rest.size()));
            CheckPart(part, piece);
            rest.remove_prefix(piece.size());
        }
        return checked;
    }

private:
    static bool IsAllIn(TAiSet set, std::string_view text) {
        return std::all_of(text.begin(), text.end(), [set](char c) { return InSet(set, c); });
    }

    void CheckPart(const TAiPart& part, std::string_view piece) const {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (InSet(part.Set, piece[i])) continue;
            if (part.Set == Digits) Refuse(MessageKind::Gs1NotNumeric);
            if (piece[i] == ' ') Refuse(MessageKind::Gs1Space);
            Refuse(MessageKind::Gs1BadCharacter, {QuotedCharacter(piece, i)});
        }
        switch (part.Check) {
            case None:
                break;
            case CheckDigit: {
                const char expected = Gs1CheckDigit(piece.substr(0, piece.size() - 1));
                if (piece.back() != expected)
                    Refuse(MessageKind::Gs1WrongCheckDigit,
                           {std::string(1, expected), std::string(1, piece.back())});
                break;
            }
            case Date:
            case DateDay00:
                if (!ValidDate(piece, part.Check == DateDay00))
                    Refuse(MessageKind::Gs1BadDate, {std::string(piece)});
                break;
            case DateHour:
            case DateTime: {
                const bool minutes = part.Check == DateTime;
                if (!ValidDate(piece.substr(0, 6), false) || !ValidHour(piece.substr(6, 2)) ||
                    (minutes && Number(piece.substr(8, 2)) > 59))
                    Refuse(MessageKind::Gs1BadTime, {std::string(piece)});
                break;
            }
            case Dates:
                if ((piece.size() != 6 && piece.size() != 12) ||
                    !ValidDate(piece.substr(0, 6), false) ||
                    (piece.size() == 12 && !ValidDate(piece.substr(6), false)))
                    Refuse(MessageKind::Gs1BadDate, {std::string(piece)});
                break;
            case FullDate:
                if (!ValidFullDate(piece))
                    Refuse(MessageKind::Gs1BadFullDate, {std::string(piece)});
                break;
            case FullDateTime:
                if (!ValidFullDate(piece.substr(0, 8)) || !ValidTimeOfDay(piece.substr(8, 4)))
                    Refuse(MessageKind::Gs1BadTime, {std::string(piece)});
                break;
            case TimeOfDay:
                if (!piece.empty() && (piece.size() != 4 || !ValidTimeOfDay(piece)))
                    Refuse(MessageKind::Gs1BadTime, {std::string(piece)});
                break;
        }
    }

    std::string_view FName;
    std::string_view FAi;
};

}  // namespace

std::string NormalisedElementString(std::string_view name, std::string_view text) {
    if (text.empty() || text.front() != '(')
        throw EBarcodeError(TMessage{MessageKind::Gs1NoElementString, {std::string(name)}});
    std::string normalised;
    normalised.reserve(text.size() + 4);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t close = text.find(')', at);
        const std::size_t next = text.find('(', at + 1);
        const std::string_view ai =
            text.substr(at + 1, (close == std::string_view::npos ? text.size() : close) - at - 1);
        const bool digits =
            std::all_of(ai.begin(), ai.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (close == std::string_view::npos || close > next || ai.size() < 2 || ai.size() > 4 ||
            !digits) {
            const std::string_view shown = text.substr(at + 1, std::min(close, next) - at - 1);
            throw EBarcodeError(
                TMessage{MessageKind::Gs1BadAi, {std::string(name), std::string(shown)}});
        }
        const TElementChecker checker(name, ai);
        const TAiRule* rule = RuleOf(ai);
        if (!rule) checker.Refuse(MessageKind::Gs1UnknownAi);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        normalised.append(text.substr(at, close + 1 - at));
        normalised += checker.Checked(*rule, text.substr(close + 1, end - close - 1));
        at = end;
    }
    return normalised;
}
