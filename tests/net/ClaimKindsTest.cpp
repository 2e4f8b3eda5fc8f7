/*
 * Checks how the text of a claim is matched to the kind that handles it. A ClaimKind joins a
 * shared list when it is constructed and leaves it when it is destroyed, and claimKindOf searches
 * that list by whole leading words. The kinds made here use words beginning with "test", so they
 * do not collide with the game's own, which are registered alongside them.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/http/Json.h"
#include "net/ClientFixture.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "support/ExpectedErrors.h"

using Protocal::ClaimKind;
using testing::HasSubstr;

namespace {

void grantNothing(const std::string&, const Json&) {}

/// The words of the kind that names `what`, "" for none.
std::string kindOf(std::string_view what) {
    // A text of no kind gives a null pointer, which has to be checked before the prefix is read.
    const ClaimKind* kind = Protocal::claimKindOf(what);
    return kind ? kind->prefix() : "";
}

TEST(ClaimKinds, AKindNamesTheTextsThatBeginWithItsWholeWords) {
    // One kind's words begin the other's, so the longer match has to win: "test words more 7"
    // belongs to the second, although the first also fits.
    const ClaimKind words{"test words", grantNothing}, longer{"test words more", grantNothing};
    EXPECT_EQ(words.text(), "test words");
    // An empty argument still adds its blank, hence the one at the end.
    EXPECT_EQ(words.text(7, "a b", ""), "test words 7 a b ");
    EXPECT_EQ(words.tail("test words 7 a b"), "7 a b");
    EXPECT_EQ(words.tail("test words"), "");

    const std::pair<const char*, const char*> named[] = {
        {"test words", "test words"},
        {"test words 7", "test words"},
        {"test words more 7", "test words more"},
        {"test wordsmith 7", ""},
        {"test word 7", ""},
        // The game's own, as their claims are sent.
        {"mail 9", "mail"},
        {"month card coins", "month card"},
        {"invitation 18 3 ", "invitation"},
        {"comeback task 14", "comeback task"},
        {"welcome sign", "welcome sign"},
        {"welcome signs", ""},
    };
    for (const auto& [what, kind] : named) EXPECT_EQ(kindOf(what), kind) << what;
}

TEST(ClaimKinds, ASecondKindOfTheSameWordsOrWordsWithABlankAtAnEndIsRefused) {
    // The first is taken already, the next two have a blank at an end, and the last has no words
    // at all.
    for (const char* words : {"mail", "mail ", " mail", ""})
        EXPECT_THROW(ClaimKind(words, grantNothing), Error) << '"' << words << '"';
    EXPECT_EQ(Protocal::claimKindOf("mail 9")->prefix(), "mail") << "the first stands";
    {
        // The inner block ends this kind's life before the lookup that follows.
        const ClaimKind passing{"test passing", grantNothing};
    }
    EXPECT_EQ(Protocal::claimKindOf("test passing"), nullptr) << "a kind leaves the list with its life";
}

class ClaimsOfNoKind : public ClientFixture {};

// No later install could grant what the server kept for such a claim.
TEST_F(ClaimsOfNoKind, AreAnErrorWhenSent) {
    const ExpectedErrors expected;
    // The error comes from sending a name that no kind matches, so the reply handler has nothing
    // to do.
    Protocal::claim(Protocal::URL + "readmail", {{"claim", Protocal::claimName("no such kind 1")}}, [](const Json&) {});
    run();
    EXPECT_THAT(expected.errors, testing::Contains(HasSubstr("\"no such kind 1\" is of no kind")));
}

}  // namespace
