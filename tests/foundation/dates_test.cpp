// Day numbers, the date reader on day-first and year-first systems, validity,
// date values, today's values and file-name stamps, on a fixed clock.
#include "foundation/dates.h"
#include "foundation/number_format.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace bralvo;

namespace {

// Today is 10 December 2024, 14:05:33, on a day-first system.
class Dates : public ::testing::Test {
protected:
    // The clock has to be fixed before AggiornaOggi, because the today values are a stored copy of
    // the clock's date and would otherwise hold the real day. The thousands separator is a global
    // that a test may change, so its value is kept here for TearDown.
    void SetUp() override
    {
        setNow(QDateTime(QDate(2024, 12, 10), QTime(14, 5, 33)));
        ImpostaFormatoDataBreve(QStringLiteral("dd/MM/yyyy"));
        ImpostaFormatoOraLunga(QStringLiteral("HH:mm:ss"));
        AggiornaOggi();
        savedSeparator = SeparatoreMigliaia;
    }
    void TearDown() override
    {
        // Empty arguments drop the fixed clock and formats. AggiornaOggi must come after that, or
        // the today values would carry 10 December 2024 into the next test.
        ImpostaOrologio({});
        ImpostaFormatoDataBreve({});
        ImpostaFormatoOraLunga({});
        AggiornaOggi();
        SeparatoreMigliaia = savedSeparator;
    }
    static void setNow(const QDateTime& now)
    {
        // The lambda holds its own copy of now: the clock is read long after this call returns,
        // when the caller's temporary is gone.
        ImpostaOrologio([now] { return now; });
    }
    int savedSeparator = 1;
};

// The three parts are compared even when ok is false, so a failing case must also state what the
// reader leaves in each of them.
struct ReadCase {
    const char* text;
    bool ok;
    int day, month, year;
};

void expectReads(const std::initializer_list<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects -1, so a part the reader leaves unset shows up as a mismatch.
        int d = -1, m = -1, y = -1;
        EXPECT_EQ(LeggiData(QString::fromUtf8(c.text), d, m, y), c.ok);
        EXPECT_EQ(std::tie(d, m, y), std::tie(c.day, c.month, c.year));
    }
}

} // namespace

// A day number is year * 500 + month * 35 + day: 10/12/2024 gives 1012000 + 420 + 10 = 1012430.
// Since a month takes 35 and a year 500, numbers sort by date but leave gaps: 31/12/2024 is
// 1012451 and the next day 1012536. A difference of two numbers is therefore no count of days.
TEST_F(Dates, DayNumbersBothWays)
{
    const struct {
        int y, m, d;
        int64_t n;
    } cases[] = {
        {2024, 12, 10, 1012430}, {2024, 12, 31, 1012451}, {2025, 1, 1, 1012536},
        {1899, 12, 30, 949950},  {1, 1, 1, 536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumeroGiorno(c.y, c.m, c.d), c.n);
        int y = 0, m = 0, d = 0;
        ScomponiNumeroGiorno(c.n, y, m, d);
        EXPECT_EQ(std::tie(y, m, d), std::tie(c.y, c.m, c.d));
    }
    // Not contiguous, but in date order across a year's end.
    EXPECT_LT(NumeroGiorno(2024, 12, 31), NumeroGiorno(2025, 1, 1));
    // The text form takes day, month, year, the reverse of NumeroGiorno's order.
    EXPECT_EQ(NumeroGiornoTesto(10, 12, 2024), "1012430");
}

TEST_F(Dates, CalendarRules)
{
    // Years 0 to 30 fall in the 2000s and 31 to 99 in the 1900s; from 100 on a year stands as
    // written, up to a ceiling of 2899.
    for (auto [in, out] : {std::pair{0, 2000}, {30, 2030}, {31, 1931}, {99, 1999}, {100, 100}, {2024, 2024},
                           {2899, 2899}, {2900, 2899}, {3000, 2899}})
        EXPECT_EQ(AnnoCompleto(in), out) << in;

    // 1500 is a leap year by the Julian rule of every fourth year, while 1700 and 1900 follow the
    // Gregorian one, which skips centuries not divisible by 400.
    for (auto [year, leap] : {std::pair{1500, true}, {1580, true}, {1581, false}, {1700, false}, {1900, false},
                              {2000, true}, {2023, false}, {2024, true}})
        EXPECT_EQ(AnnoBisestile(year), leap) << year;

    // A month outside 1 to 12 gets February's length for that year, as the last two cases show.
    const struct {
        int y, m, days;
    } months[] = {{2024, 1, 31}, {2024, 2, 29}, {2023, 2, 28}, {2024, 4, 30}, {2024, 6, 30}, {2024, 9, 30},
                  {2024, 11, 30}, {2024, 12, 31}, {2024, 0, 29}, {2023, 13, 28}};
    for (const auto& c : months)
        EXPECT_EQ(GiorniMese(c.y, c.m), c.days) << c.y << "/" << c.m;
}

// An invalid date gives an empty text but still a number, 36892, which is also the value of the
// real 1/1/2001. Only the text tells the two apart.
TEST_F(Dates, ValidityDecidesTextAndValue)
{
    const double firstOf2001 = 36892; // the value of an invalid date
    const struct {
        int d, m, y;
        const char* text;
        double value;
    } cases[] = {
        {29, 2, 2024, "29/02/2024", 45351},
        {10, 12, 2024, "10/12/2024", 45636},
        {30, 12, 1899, "30/12/1899", 0},
        {1, 1, 1900, "01/01/1900", 2},
        {29, 2, 2023, "", firstOf2001},
        {31, 4, 2024, "", firstOf2001},
        {0, 1, 2024, "", firstOf2001},
        {1, 13, 2024, "", firstOf2001},
        {1, 0, 2024, "", firstOf2001},
        {1, 1, 0, "", firstOf2001},
        {1, 1, 10000, "", firstOf2001},
        // A Julian leap day the date type cannot hold.
        {29, 2, 1500, "", firstOf2001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << "/" << c.m << "/" << c.y);
        EXPECT_EQ(DataTesto(c.d, c.m, c.y), QString::fromLatin1(c.text));
        EXPECT_EQ(CodificaData(c.d, c.m, c.y), c.value);
    }
}

// Values count days from 30/12/1899, which is 0, so noon on day 45636 is 45636.5.
TEST_F(Dates, DateValuesCarryTheTimeAsFraction)
{
    const QDateTime noon(QDate(2024, 12, 10), QTime(12, 0));
    EXPECT_DOUBLE_EQ(ValoreDataOra(noon), 45636.5);
    EXPECT_EQ(DataOraDaValore(45636.5), noon);
    // A date before 1899 has a negative value, and 6:30 is 0.2708333... of a day, which no double
    // holds exactly. The way back must still land on the same minute.
    EXPECT_EQ(DataOraDaValore(ValoreDataOra(QDateTime(QDate(1850, 3, 1), QTime(6, 30)))),
              QDateTime(QDate(1850, 3, 1), QTime(6, 30)));
    EXPECT_EQ(DataOraDaValore(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST_F(Dates, MonthNames)
{
    EXPECT_EQ(NomeMese(1), "Gennaio");
    EXPECT_EQ(NomeMese(3), "Marzo");
    EXPECT_EQ(NomeMese(12), "Dicembre");
    EXPECT_EQ(NomeMese(0), "");
    EXPECT_EQ(NomeMese(13), "");

    // One month name at most is replaced, by its two-digit number, and the rest of the text comes
    // back in capitals.
    for (auto [in, out] : {std::pair{"15 marzo 2024", "15 03 2024"},
                           {"1 Settembre", "1 09"},
                           // Calendar order decides, not the position in the text.
                           {"1 giugno gennaio", "1 GIUGNO 01"},
                           // Only full names; the text is then left as it was.
                           {"15 mar 2024", "15 mar 2024"},
                           {"", ""}})
        EXPECT_EQ(MeseInNumero(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Parts are taken by position, and a missing or empty one is filled from today: "15" becomes
// 15/12/2024 and "/3" becomes 10/3/2024. Anything after the third part is ignored.
TEST_F(Dates, ReadsDayFirst)
{
    expectReads({
        {"15/3/24", true, 15, 3, 2024},
        {"15 marzo 2024", true, 15, 3, 2024},
        {"15 MARZO 2024", true, 15, 3, 2024},
        {"15", true, 15, 12, 2024},
        {"", true, 10, 12, 2024},
        {"   ", true, 10, 12, 2024},
        {"31.12.99", true, 31, 12, 1999},
        {"/3", true, 10, 3, 2024},
        {" 7-8-2023\t", true, 7, 8, 2023},
        {"1/1/3000", true, 1, 1, 2899},
        {"15/3/2024/99", true, 15, 3, 2024},
        // No range check here.
        {"31/2/2024", true, 31, 2, 2024},
        // A part too large for a date part fails alone; the others are set.
        {"99999999999/1/2020", false, 0, 1, 2020},
        {"1/99999999999/2020", false, 1, 0, 2020},
    });
}

TEST_F(Dates, ReadsInTheOrderTheSystemWrites)
{
    // The format only settles the order of the parts. Both texts below read the same under either
    // format, whatever their separator or year length.
    for (const char* format : {"yyyy-MM-dd", "yy/MM/dd"}) {
        SCOPED_TRACE(format);
        ImpostaFormatoDataBreve(QString::fromLatin1(format));
        expectReads({
            {"2024-03-15", true, 15, 3, 2024},
            {"24/03/15", true, 15, 3, 2024},
            // Missing parts take today's value of the part they stand for.
            {"2023-03", true, 10, 3, 2023},
            {"2023", true, 10, 12, 2023},
            {"", true, 10, 12, 2024},
            {"2023/99999999999/1", false, 1, 0, 2023},
        });
    }
    // A system that writes the month first is read month first.
    for (const char* format : {"MM/dd/yyyy", "M/d/yy"}) {
        // With the month first, the empty part in "/15" is the month, so today's 12 fills it.
        SCOPED_TRACE(format);
        ImpostaFormatoDataBreve(QString::fromLatin1(format));
        expectReads({
            {"3/15/24", true, 15, 3, 2024},
            {"/15", true, 15, 12, 2024},
            {"", true, 10, 12, 2024},
        });
    }
    ImpostaFormatoDataBreve(QStringLiteral("d MMM yyyy"));
    expectReads({{"15/3/24", true, 15, 3, 2024}});
}

TEST_F(Dates, EveryDateTextReadsBack)
{
    // The system's own format too: a format with month names must not write
    // dates that the reader takes for today's month.
    for (const char* format : {"", "d MMM yyyy", "d MMMM yyyy", "dd.MM.yy", "yyyy-MM-dd", "M/d/yy"}) {
        SCOPED_TRACE(format);
        ImpostaFormatoDataBreve(QString::fromLatin1(format));
        int d = 0, m = 0, y = 0;
        const QString text = DataTesto(15, 3, 2024);
        // An empty text would read as today without an error, so the test stops here rather than
        // report a misleading date.
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(LeggiData(text, d, m, y)) << text.toStdString();
        EXPECT_EQ(std::tie(d, m, y), std::tuple(15, 3, 2024)) << text.toStdString();
    }
}

TEST_F(Dates, DayNumberTexts)
{
    // The grouped texts below, such as "1.012.430", depend on this setting.
    SeparatoreMigliaia = 1;
    EXPECT_EQ(TestoInNumeroGiorno("10/12/2024"), 1012430);
    EXPECT_EQ(TestoInNumeroGiorno("31/2/2024"), NumeroGiorno(2024, 2, 31)); // no validity check
    // Unreadable text gives 0, which in turn gives an empty date, so a failure stays empty through
    // the combined conversions below.
    EXPECT_EQ(TestoInNumeroGiorno("99999999999"), 0);

    EXPECT_EQ(DataDaNumeroGiorno(1012430), "10/12/2024");
    // 1012465 is 2024 * 500 + 465, and 465 splits into 13 * 35 + 10.
    EXPECT_EQ(DataDaNumeroGiorno(1012465), ""); // month 13
    EXPECT_EQ(DataDaNumeroGiorno(0), "");

    EXPECT_EQ(DataInNumeroGiorno("10/12/2024"), "1.012.430");
    EXPECT_EQ(DataInNumeroGiorno("99999999999"), "");
    EXPECT_EQ(NumeroGiornoInData("1.012.430"), "10/12/2024");
    EXPECT_EQ(NumeroGiornoInData("1012430"), "10/12/2024");
    EXPECT_EQ(NumeroGiornoInData("x"), "");
}

TEST_F(Dates, TodayFollowsTheClock)
{
    EXPECT_EQ(std::tie(AnnoOggi, MeseOggi, GiornoOggi), std::tuple(2024, 12, 10));
    EXPECT_EQ(NumeroGiornoOggi, 1012430);

    setNow(QDateTime(QDate(2025, 1, 5), QTime(9, 7, 3)));
    // Not refreshed until asked.
    EXPECT_EQ(GiornoOggi, 10);
    EXPECT_EQ(AggiornaOggi(), 1012540);
    EXPECT_EQ(std::tie(AnnoOggi, MeseOggi, GiornoOggi), std::tuple(2025, 1, 5));
    EXPECT_EQ(NumeroGiornoOggi, 1012540);
}

// The stamp opens with the day number less 1,000,000, here 12430. The separators of the time
// format become hyphens, since a colon cannot stand in a Windows file name.
TEST_F(Dates, FileNameStamps)
{
    const struct {
        const char* timeFormat;
        const char* stamp;
    } cases[] = {
        {"HH:mm:ss", "12430 del 10-12-2024 ore 14-05-33"},
        {"HH.mm.ss", "12430 del 10-12-2024 ore 14-05-33"},
        {"H:mm:ss.zzz", "12430 del 10-12-2024 ore 14-05-33-000"},
    };
    for (const auto& c : cases) {
        ImpostaFormatoOraLunga(QString::fromLatin1(c.timeFormat));
        // The date comes from the arguments but the time from the clock, hence 14-05-33 in each
        // case.
        EXPECT_EQ(TimbroGiorno(10, 12, 2024), QString::fromLatin1(c.stamp)) << c.timeFormat;
    }

    // The loop leaves a format with milliseconds behind, which would add "-000" to the next stamp.
    ImpostaFormatoOraLunga(QStringLiteral("HH:mm:ss"));
    setNow(QDateTime(QDate(2025, 1, 5), QTime(9, 7, 3)));
    EXPECT_EQ(TimbroDataOra("PT_"), "PT_12540 del 05-01-2025 ore 09-07-03");
    EXPECT_EQ(GiornoOggi, 5); // refreshed on the way
}
