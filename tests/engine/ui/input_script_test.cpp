// Reading input scripts: every kind of line, and the lines that must be refused (numbers that do
// not parse completely, lie out of range or would overflow the pointer id), each named by file and
// line. Replaying a script through the event queue is in pointer_test.cpp.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/InputScript.h"

namespace {

// What a refused script says, or "" when it was accepted.
std::string Refusal(const std::string& text, const std::string& file) {
    try {
        (void)rq::InputScript::Parse(text, file);
        return {};
    } catch (const rq::ContentError& e) {
        return e.what();
    }
}

TEST(InputScriptFile, ParsesEveryKindInTimeOrder) {
    auto s = rq::InputScript::Parse(
        "# a comment\n"
        "1.5 key right down\n"
        "0.5 tap 640 360   # trailing comment\n"
        "\n"
        "2 down 100 600 2\n"
        "2.5 move 200 600 2\n"
        "3 up 200 600 2\n"
        "3 key Space up\n",
        "run.txt");
    ASSERT_EQ(s.entries().size(), 6u);
    EXPECT_DOUBLE_EQ(s.entries()[0].time, 0.5);
    EXPECT_TRUE(s.entries()[0].tap);
    EXPECT_EQ(s.entries()[1].event.scancode, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(s.entries()[2].event.pointerId, s.entries()[4].event.pointerId);
    EXPECT_EQ(s.entries()[5].event.type, rq::InputEvent::Type::KeyUp);  // file order at equal times
}

TEST(InputScriptFile, AcceptsTheEdgesOfEveryRange) {
    auto s = rq::InputScript::Parse("0 tap 0 0\n86400 down 1280 720 10\n1e-3 move 0.5 719.5 1\n", "edges.txt");
    ASSERT_EQ(s.entries().size(), 3u);
    EXPECT_DOUBLE_EQ(s.entries()[1].time, 1e-3);
    EXPECT_FLOAT_EQ(s.entries()[2].reference.x, 1280);
    // Fingers stay apart from each other and from finger 1's default.
    EXPECT_EQ(s.entries()[2].event.pointerId - s.entries()[1].event.pointerId, 9);
}

TEST(InputScriptFile, OffsetShiftsTheLinesAfterItUntilTheNext) {
    auto s = rq::InputScript::Parse(
        "1 tap 640 600\n"
        "offset 10\n"
        "0.5 key right down\n"
        "offset 20.25\n"
        "0 key right up\n"
        "offset 0\n"
        "2 tap 1 1\n",
        "levels.txt");
    ASSERT_EQ(s.entries().size(), 4u);
    EXPECT_DOUBLE_EQ(s.entries()[0].time, 1);
    EXPECT_DOUBLE_EQ(s.entries()[1].time, 2);  // an offset is absolute, not added to the last one
    EXPECT_DOUBLE_EQ(s.entries()[2].time, 10.5);
    EXPECT_DOUBLE_EQ(s.entries()[3].time, 20.25);
    // The sum stays within the script's range.
    EXPECT_EQ(Refusal("offset 86000\n401 tap 1 1\n", "far.txt").rfind("far.txt:2: expected a time", 0), 0u);
    EXPECT_EQ(Refusal("offset\n", "o.txt").rfind("o.txt:1: expected: offset <seconds>", 0), 0u);
    EXPECT_EQ(Refusal("offset -1\n", "o.txt").rfind("o.txt:1: expected an offset", 0), 0u);
}

TEST(InputScriptFile, RejectsBadLinesNamingFileAndLine) {
    const char* bad[] = {
        // words and shapes
        "x key right down", "1 key nosuchkey down", "1 key right sideways", "1 key right", "1 key right down now",
        "1 tap 10", "1 jump 1 2", "1 up 1 2 3 4", "1",
        // numbers that only start like one
        "1 tap 10 10 abc", "1 tap 10abc 10", "1 tap 10 10 2x", "1s key right down", "1 tap 10 10 1.5",
        // times: finite, not negative, not absurd
        "-1 tap 1 2", "nan tap 1 2", "inf key right down", "1e400 tap 1 2", "86401 tap 1 2",
        // coordinates: finite and on the 1280 x 720 reference screen
        "1 tap nan 10", "1 tap 10 inf", "1 tap -1 10", "1 tap 1281 10", "1 tap 10 721", "1 move 1e9 10",
        // fingers: 1 to 10, so the pointer id can never overflow
        "1 tap 1 2 0", "1 tap 1 2 -3", "1 tap 1 2 11", "1 tap 1 2 2147483647", "1 tap 1 2 99999999999"};
    for (const char* line : bad) {
        std::string m = Refusal(std::string("0 tap 1 1\n") + line + "\n", "bad.txt");
        EXPECT_EQ(m.rfind("bad.txt:2:", 0), 0u) << "line \"" << line << "\": " << (m.empty() ? "accepted" : m);
    }
}

TEST(InputScriptFile, ListsEveryBadLineAndKeepsNothing) {
    std::string m = Refusal("0 tap 1 1\n1 tap 1 1 abc\n2 key right down\n3 tap -5 1\n", "two.txt");
    EXPECT_NE(m.find("two.txt:2: expected a finger number"), std::string::npos) << m;
    EXPECT_NE(m.find("two.txt:4: expected x from 0 to 1280, got \"-5\""), std::string::npos) << m;
    EXPECT_EQ(m.find("two.txt:3"), std::string::npos) << m;

    std::string garbage;
    for (int i = 0; i < 1000; ++i) garbage += "junk\n";
    m = Refusal(garbage, "junk.txt");
    EXPECT_NE(m.find("junk.txt:20: "), std::string::npos) << m;
    EXPECT_EQ(m.find("junk.txt:21: "), std::string::npos) << m;
    EXPECT_NE(m.find("junk.txt: 980 more bad lines"), std::string::npos) << m;
}

TEST(InputScriptFile, MissingOrUnreadableFileIsAnErrorNamingIt) {
    const std::string missing = ::testing::TempDir() + "/rq_no_such.input";
    std::filesystem::remove(missing);
    for (const std::string& path : {missing, ::testing::TempDir()}) {
        try {
            (void)rq::InputScript::Load(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const rq::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(path + ": cannot read"), std::string::npos) << e.what();
        }
    }
    const std::string good = ::testing::TempDir() + "/rq_good.input";
    std::ofstream(good) << "0.5 key space down\n";
    EXPECT_EQ(rq::InputScript::Load(good).entries().size(), 1u);
}

}  // namespace
