/*
 * Feeds tab-separated question lines to the parser and checks both what it keeps and what it warns
 * about, then expects the packaged questions to load without a single warning. The object that
 * gathers the warnings is built before the parser runs, since the checks read them from it.
 */
#include <gmock/gmock.h>

#include "../support/ExpectedErrors.h"
#include "events/questionnaire/QuestionFile.h"
#include "events/records/ActivityRecords.h"

TEST(QuestionFile, EachLineIsAQuestionAndAFaultyLineIsLeftOutWithAWarning) {
    const ExpectedErrors expected;
    const List<Question> questions = QuestionFile::parse(
        "甲\t1\t2\t是\t否\n"
        "乙\t2\t3\t红\t绿\r\n"  // Too few options.
        "丙\t2\tmany\t红\n"     // A count that is no number.
        "\n"
        "丁\t2\t2\t红\t绿\r\n"
        "戊\t3\r\n"
        "己\n",  // No type; and the empty line after the final line feed.
        "Question/Test");
    ASSERT_EQ(questions.size(), 3);
    EXPECT_EQ(questions[0].type, 1);
    EXPECT_EQ(questions[0].xuanxiang, (List<std::string>{"是", "否"}));
    EXPECT_EQ(questions[1].xuanxiang, (List<std::string>{"红", "绿\r"})) << "the carriage return stays";
    EXPECT_EQ(questions[2].type, 3);
    EXPECT_TRUE(questions[2].xuanxiang.empty());
    ASSERT_EQ(expected.warnings.size(), 5u);
    EXPECT_THAT(expected.warnings[0], testing::HasSubstr("Question/Test:2"));
    EXPECT_THAT(expected.warnings[3], testing::HasSubstr("Question/Test:7"));
    EXPECT_THAT(expected.warnings[4], testing::HasSubstr("Question/Test:8: an empty line"));
}

TEST(QuestionFile, TheGamesOwnQuestionsEndInAFreeTextAndLeaveNoLineOut) {
    const ExpectedErrors expected;
    const List<Question> questions = QuestionFile::load();
    ASSERT_GE(questions.size(), 2);
    EXPECT_EQ(questions.last().type, 3);
    EXPECT_THAT(expected.warnings, testing::IsEmpty());
}
