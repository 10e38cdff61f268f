/*
 * Tests CutActivityRows, which cuts code page 936 text line by line into title, time and address
 * byte strings. The text before the title tag gives the title, with title tags removed; the text
 * between the title and time tags gives the time; the text between the time and address tags gives
 * the address. A table of texts checks the cutting through wide-text copies of the rows, and
 * further tests feed invalid bytes and multi-megabyte input under a time bound. The last test
 * generates random texts and compares the result with RowsByPatterns, which derives the same rows
 * by running three regular expressions over the whole text.
 */
#include "app/activity_rows.h"
#include "net/code_page_936.h"
#include "net/regex_object.h"
#include "net/text_between.h"
#include "net/text_primitives.h"
#include "tests/native/random_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace lumbra {
namespace {

// Compared with the default ==, so a case fails when any of the three cells differs.
struct WideRow {
    std::wstring title, time, address;
    bool operator==(const WideRow&) const = default;
};

// gtest finds this through argument-dependent lookup when printing a failed case. The title's byte
// length in code page 936 is printed before the cells.
void PrintTo(const WideRow& row, std::ostream* out) {
    *out << '{' << WideToGbk(row.title).size() << " bytes: " << testing::PrintToString(row.title) << ", "
         << testing::PrintToString(row.time) << ", " << testing::PrintToString(row.address) << '}';
}

// Converts each cut row back to wide text so the expected rows can be written as wide literals.
std::vector<WideRow> Rows(const std::string& text) {
    std::vector<WideRow> rows;
    for (const auto& row : CutActivityRows(text)) {
        rows.push_back({GbkToWide(row.title), GbkToWide(row.time), GbkToWide(row.address)});
    }
    return rows;
}

struct RowsCase {
    const char* name;
    std::wstring text;
    std::vector<WideRow> rows;
};

// Each case's name becomes its test name through the lambda at the end of the instantiation, so
// names must be letters and digits only.
class ActivityRows : public testing::TestWithParam<RowsCase> {};

TEST_P(ActivityRows, AreCutPerLine) {
    EXPECT_EQ(Rows(WideToGbk(GetParam().text)), GetParam().rows);
}

// In DoubleTitleTagRemovedTwice the title runs to the last title tag with both tags removed,
// giving "AB", while the time starts after the first tag, giving "B<hdbtbby>1". In the upper-case
// case the tags are still found, but the title keeps its tag because only the exact lower-case tag
// is removed.
INSTANTIATE_TEST_SUITE_P(
    Texts, ActivityRows,
    testing::Values(
        RowsCase{"ThreeLines",
                 L"活动A<hdbtbby>2014-04-06<hdsjbby>http://host/a.html<hddzbby>\n"
                 L"活动B<hdbtbby>2014-04-07<hdsjbby>http://host/b.html<hddzbby>\n"
                 L"活动C<hdbtbby>2014-04-08<hdsjbby>http://host/c.html<hddzbby>\n",
                 {{L"活动A", L"2014-04-06", L"http://host/a.html"},
                  {L"活动B", L"2014-04-07", L"http://host/b.html"},
                  {L"活动C", L"2014-04-08", L"http://host/c.html"}}},
        RowsCase{"CrLfLinesAndNoFinalLineFeed",
                 L"A<hdbtbby>1<hdsjbby>http://a<hddzbby>\r\nB<hdbtbby>2<hdsjbby>http://b<hddzbby>",
                 {{L"A", L"1", L"http://a"}, {L"B", L"2", L"http://b"}}},
        // A line missing a tag keeps its own cells empty; later rows keep their own pages.
        RowsCase{"MissingTagsDoNotShiftLaterRows",
                 L"A<hdbtbby>1<hdsjbby>http://a<hddzbby>\n"
                 L"B<hdbtbby>no time tag http://b<hddzbby>\n"
                 L"C<hdbtbby>3<hdsjbby>no address tag\n"
                 L"D<hdbtbby>4<hdsjbby>http://d<hddzbby>\n",
                 {{L"A", L"1", L"http://a"}, {L"B", L"", L""}, {L"C", L"3", L""}, {L"D", L"4", L"http://d"}}},
        RowsCase{"LinesWithoutTitleAreIgnored",
                 L"header\n<hdsjbby>http://stray<hddzbby>\nA<hdbtbby>1<hdsjbby>http://a<hddzbby>\n",
                 {{L"A", L"1", L"http://a"}}},
        RowsCase{"DoubleTitleTagRemovedTwice", L"A<hdbtbby>B<hdbtbby>1<hdsjbby>http://a<hddzbby>",
                 {{L"AB", L"B<hdbtbby>1", L"http://a"}}},
        RowsCase{"UpperCaseTagsFoundButTitleTagKept", L"A<HDBTBBY>1<HdSjBbY>http://a<HDDZBBY>",
                 {{L"A<HDBTBBY>", L"1", L"http://a"}}},
        RowsCase{"EmptyTitle", L"<hdbtbby>1<hdsjbby>http://a<hddzbby>", {{L"", L"1", L"http://a"}}},
        RowsCase{"NoTags", L"nothing here\r\nat all\r\n", {}},
        RowsCase{"Empty", L"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells are compared as raw bytes, so the invalid bytes in the first two titles are never
// converted. The lone byte after the last line feed forms no row.
TEST(ActivityRowsBadInput, InvalidCodePageBytesKeepTheRestOfTheRows) {
    const std::string text = "A\x80<hdbtbby>1<hdsjbby>http://a<hddzbby>\n"
                             "B\xFF<hdbtbby>2<hdsjbby>http://b<hddzbby>\n"
                             "C<hdbtbby>3<hdsjbby>http://c<hddzbby>\n\x81";
    const auto rows = CutActivityRows(text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].address, "http://a");
    EXPECT_EQ(rows[1].time, "2");
    EXPECT_EQ(rows[2].title, "C");
    EXPECT_EQ(rows[2].address, "http://c");
}

using Clock = std::chrono::steady_clock;

// The 84-byte line is repeated until the text reaches ten million bytes, which takes 119,048
// copies and 10,000,032 bytes.
TEST(ActivityRowsBadInput, TenMegabytesOfLinesAreCutQuickly) {
    const std::string line = "some activity title here<hdbtbby>2014-04-06<hdsjbby>http://host/page.html<hddzbby>\r\n";
    std::string text;
    while (text.size() < 10'000'000) text += line;
    // Exact, because the text holds only whole copies of the line.
    const size_t lines = text.size() / line.size();
    const auto start = Clock::now();
    const auto rows = CutActivityRows(text);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(rows.size(), lines);
    EXPECT_EQ(rows.back().address, "http://host/page.html");
}

// The bound covers both calls. The tagless line gives no rows, and the tagged one gives one row
// whose title is all five million bytes.
TEST(ActivityRowsBadInput, FiveMegabyteLineWithoutLineFeed) {
    std::string line(5'000'000, 'x');
    const auto start = Clock::now();
    EXPECT_TRUE(CutActivityRows(line).empty());
    const auto rows = CutActivityRows(line + "<hdbtbby>1<hdsjbby>http://a<hddzbby>");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title.size(), line.size());
    EXPECT_EQ(rows[0].address, "http://a");
}

// The rows as the three patterns cut them through the regular-expression engine: each pattern run
// globally over the whole text, a match belonging to the line it starts on.
std::vector<ActivityRecord> RowsByPatterns(const std::string& text) {
    // The offset where each line starts: 0, then one past every line feed, so a carriage return
    // stays at the end of its own line.
    std::vector<size_t> lineStarts{0};
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) lineStarts.push_back(at + 1);
    const auto lineOf = [&](int offset) {
        return static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset)) -
                                   lineStarts.begin()) - 1;
    };
    RegexObject regex;
    std::vector<ActivityRecord> rows;
    // The row index claimed by each line, or -1 while the line has none.
    std::vector<int> rowOfLine(lineStarts.size(), -1);
    const auto forEachMatch = [&](const std::string& pattern, auto take) {
        EXPECT_TRUE(regex.Run(pattern, text, 0, 0, 1));
        // Matches are numbered from 1 to MatchCount, and MatchText also reports where each match
        // starts.
        for (int i = 1; i <= regex.MatchCount(); ++i) {
            int offset = 0;
            std::string match = regex.MatchText(i, &offset);
            take(lineOf(offset), std::move(match));
        }
    };
    // The title pass runs first, because only lines that got a row here take time and address
    // cells afterwards.
    forEachMatch(".*<hdbtbby>", [&](size_t line, std::string match) {
        // Only the first title match on a line makes a row.
        if (rowOfLine[line] >= 0) return;
        rowOfLine[line] = static_cast<int>(rows.size());
        rows.push_back({text::ReplaceAll(match, "<hdbtbby>", ""), {}, {}});
    });
    const auto cutCells = [&](std::string from, std::string to, std::string ActivityRecord::*cell) {
        forEachMatch(from + ".*" + to, [&](size_t line, std::string match) {
            // Cells on lines without a row are dropped, which is why a stray address line yields
            // nothing. A later match on the same line overwrites an earlier one.
            if (rowOfLine[line] >= 0) rows[static_cast<size_t>(rowOfLine[line])].*cell = TextBetween(match, from, to);
        });
    };
    cutCells("<hdbtbby>", "<hdsjbby>", &ActivityRecord::time);
    cutCells("<hdsjbby>", "<hddzbby>", &ActivityRecord::address);
    return rows;
}

// The pieces mix exact and other-case tags, a tag without its closing bracket, both line endings,
// single high bytes, a two-byte pair, a zero byte and an address, so random texts reach the cases
// the table covers.
TEST(ActivityRowsBadInput, RandomTextsAreCutAsThePatternsCutThem) {
    const std::vector<std::string> pieces = {"<hdbtbby>", "<HDBTBBY>", "<hdsjbby>", "<hDsJbBy>", "<hddzbby>",
                                             "<HDDZBBY>", "<hdbtbby", "\n", "\r\n", "\x81", "\xD2\xFD", "\xFF",
                                             "\x81<hdbtbby>", "\xD2", "<", std::string(1, '\0'), "http://a"};
    native::RandomText random(16);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random.Mixed(pieces, 24);
        // ASSERT stops at the first differing text and prints it so that text can be rerun.
        ASSERT_EQ(CutActivityRows(text), RowsByPatterns(text)) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace lumbra
