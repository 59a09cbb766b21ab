// The character-part cache: its requests for missing parts, the part
// message's entries, the purge by age and the bound on its size.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "messages/GlobalMessageHandler.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "world/CharacterFixture.h"

using msgtest::Payload;
using msgtest::Sent;

namespace {

class PartCache : public GameTest {
protected:
    void SetUp() override {
        CharPartInfo::partCache = CharPartInfo::PartTable();
        GameCanvas::clockMs = kStart;
        GameCanvas::readMessenge = &handler;
    }

    static size_t requests() { return msgtest::sent().size(); }

    // The part message for id: a face piece of two pieces.
    void answer(int16_t id) {
        Message message = msgtest::received(-82, Payload().s(id).b(mPart::kFacePiece).s(7).b(1).b(2).s(8).b(3).b(4));
        GlobalMessageHandler::gI().onMessage(message);
    }

    static constexpr int64_t kStart = 5000000;
    ReadMessenge handler;
};

// The first lookup of a missing part asks once, lookups 2 to 199 do not,
// the 200th asks again, and so on while it stays unanswered.
TEST_F(PartCache, AMissingPartIsAskedForOnceThenEveryTwoHundredLookups) {
    std::vector<size_t> after;
    for (int lookup = 1; lookup <= 400; ++lookup) {
        const auto part = CharPartInfo::getPart(0x0456);
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->arrived());
        if (lookup == 1 || lookup == 199 || lookup == 200 || lookup == 399 || lookup == 400) after.push_back(requests());
    }
    EXPECT_EQ(after, (std::vector<size_t>{1, 1, 2, 2, 3}));
    EXPECT_EQ(msgtest::sent().front(), (Sent{-82, "0456"}));
}

TEST_F(PartCache, AnAnsweredPartIsNotAskedForAgain) {
    CharPartInfo::getPart(31);
    answer(31);
    for (int lookup = 0; lookup < 450; ++lookup) {
        const auto part = CharPartInfo::getPart(31);
        ASSERT_TRUE(part->arrived());
        EXPECT_EQ(part->pieces[1].imageId, 8);
    }
    EXPECT_EQ(requests(), 1u);
}

// Entries looked up more than the age ago go; a lookup exactly that long ago
// stays, and so does an entry never looked up.
TEST_F(PartCache, ThePurgeRemovesEntriesLookedUpMoreThanTheAgeAgo) {
    GameCanvas::clockMs = kStart - 241000;
    CharPartInfo::getPart(1);
    GameCanvas::clockMs = kStart - 240000;
    CharPartInfo::getPart(2);
    auto untouched = std::make_shared<mPart>(mPart::kHair);
    untouched->id = 3;
    CharPartInfo::partCache.put("3", untouched);
    GameCanvas::clockMs = kStart;
    CharPartInfo::checkDelHashCharPart(CharPartInfo::partCache, 240);
    EXPECT_FALSE(CharPartInfo::partCache.containsKey("1"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("2"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("3"));
}

// The part message keeps the stamp of the entry it replaces, so an answer
// that comes late does not make an entry look fresh; an answer for an id
// never asked for is stamped on arrival, so the purge reaches it too.
TEST_F(PartCache, AnswersKeepTheStampOfTheEntryTheyReplace) {
    CharPartInfo::getPart(41);
    GameCanvas::clockMs = kStart + 200000;
    answer(41);
    answer(42);
    EXPECT_TRUE(CharPartInfo::partCache.get("41")->arrived());
    EXPECT_EQ(CharPartInfo::partCache.get("41")->lastUse, kStart / 1000);
    EXPECT_EQ(CharPartInfo::partCache.get("42")->lastUse, (kStart + 200000) / 1000);
    GameCanvas::clockMs = kStart + 241000;
    CharPartInfo::checkDelHashCharPart(CharPartInfo::partCache, 240);
    EXPECT_FALSE(CharPartInfo::partCache.containsKey("41"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("42"));
    GameCanvas::clockMs = kStart + 441000;
    CharPartInfo::checkDelHashCharPart(CharPartInfo::partCache, 240);
    EXPECT_EQ(CharPartInfo::partCache.size(), 0);
}

// The world frame's sweep purges the cache with 240 seconds in its second
// group.
TEST_F(PartCache, TheWorldSweepPurgesPartsUnusedForFourMinutes) {
    GameCanvas::clockMs = kStart - 300000;
    CharPartInfo::getPart(1);
    GameCanvas::clockMs = kStart;
    CharPartInfo::getPart(2);
    GameScreen::checkRemoveImage(1);
    EXPECT_EQ(CharPartInfo::partCache.size(), 2);
    GameScreen::checkRemoveImage(2);
    EXPECT_FALSE(CharPartInfo::partCache.containsKey("1"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("2"));
}

// Beyond 4,096 entries the least recently used go, whether asked for or
// answered; the part just looked up stays.
TEST_F(PartCache, BeyondItsBoundTheLeastRecentlyUsedEntriesGo) {
    for (int16_t id = 0; id < CharPartInfo::kMaxParts; ++id) {
        GameCanvas::clockMs = kStart + 1000 * int64_t{id};
        CharPartInfo::getPart(id);
    }
    GameCanvas::clockMs = kStart + 1000 * int64_t{CharPartInfo::kMaxParts};
    CharPartInfo::getPart(0);  // now the most recent
    CharPartInfo::getPart(5000);
    EXPECT_EQ(CharPartInfo::partCache.size(), CharPartInfo::kMaxParts);
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("0"));
    EXPECT_FALSE(CharPartInfo::partCache.containsKey("1"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("2"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("5000"));
    answer(6000);
    EXPECT_EQ(CharPartInfo::partCache.size(), CharPartInfo::kMaxParts);
    EXPECT_FALSE(CharPartInfo::partCache.containsKey("2"));
    EXPECT_TRUE(CharPartInfo::partCache.containsKey("6000"));
}

}  // namespace
