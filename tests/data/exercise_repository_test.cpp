/*
 * Checks how exercises are picked for a break: without repeats, without the disabled ones, and
 * without those of the last break while enough others remain. The picks depend on a seeded random
 * source and on the ids remembered in an in-memory store, so each test sets both before picking.
 * Every pick overwrites the remembered ids, which is why loops store them anew on each round.
 */
#include "core/await_sync.h"
#include "data/repositories/exercise_repository.h"
#include "data/sources/local/preferences_provider.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace kibu {
namespace {

const QString kLast = QStringLiteral("last_exercise_ids");

// Starts from the whole catalogue and takes out the ids to keep, so an empty list disables
// everything. An id that is not in the catalogue changes nothing.
std::set<QString> allBut(std::initializer_list<const char*> kept) {
    std::set<QString> disabled;
    for (const auto& e : ExerciseRepository::catalogue())
        disabled.insert(e.id);
    for (const char* id : kept)
        disabled.erase(QString::fromLatin1(id));
    return disabled;
}

QStringList ids(const std::vector<Exercise>& list) {
    QStringList out;
    for (const auto& e : list)
        out << e.id;
    return out;
}

class ExerciseRepositoryTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
};

TEST_F(ExerciseRepositoryTest, PicksDistinctExercisesAndRemembersThemInOrder) {
    // The fixed seed makes the pick the same on every run.
    ExerciseRepository repo(*prefs, Random(1));
    const auto picked = repo.pickForBreak(2, {});
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(picked[0].id, picked[1].id);
    EXPECT_EQ(prefs->getString(kLast), ids(picked).join(QLatin1Char(',')));
}

TEST_F(ExerciseRepositoryTest, AvoidsTheLastBreaksExercisesWhileEnoughOthersAreEnabled) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        ExerciseRepository repo(*prefs, Random(seed));
        // Stored again for each seed because the pick of the round before has replaced it. Of nine
        // exercises seven are then fresh, more than the three wanted.
        kibu::awaitSync(prefs->setString(kLast, QStringLiteral("neck_tilts,eye_break")));
        const QStringList picked = ids(repo.pickForBreak(3, {}));
        EXPECT_FALSE(picked.contains(QStringLiteral("neck_tilts"))) << seed;
        EXPECT_FALSE(picked.contains(QStringLiteral("eye_break"))) << seed;
        EXPECT_EQ(picked.size(), 3);
    }
}

TEST_F(ExerciseRepositoryTest, SmallSetsAndOddSettings) {
    struct Case {
        const char* what;
        std::set<QString> disabled;
        QString last;
        int count;
        // Sets are compared here because the order of a pick is random.
        std::set<QString> expected; // the exact set picked, or empty for "any"
        int size;
    };
    // The rows cover the fallbacks: recent exercises return when too few others are enabled, a
    // pick may be smaller than asked for, and disabling everything counts as disabling nothing.
    const Case cases[] = {
        {"both enabled were used last time: both again", allBut({"neck_tilts", "eye_break"}),
         QStringLiteral("neck_tilts,eye_break"), 2,
         {QStringLiteral("neck_tilts"), QStringLiteral("eye_break")}, 2},
        {"two enabled, three wanted", allBut({"marching", "forward_fold"}), {}, 3,
         {QStringLiteral("marching"), QStringLiteral("forward_fold")}, 2},
        {"everything disabled: the whole catalogue", allBut({}), {}, 9, {}, 9},
        {"unknown ids are ignored", {QStringLiteral("no_such")}, QStringLiteral("nope,,"), 3, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExerciseRepository repo(*prefs, Random(7));
        kibu::awaitSync(prefs->setString(kLast, c.last));
        const auto picked = repo.pickForBreak(c.count, c.disabled);
        const QStringList got = ids(picked);
        EXPECT_EQ(int(picked.size()), c.size);
        // A set drops duplicates, so equal sizes prove that no exercise was picked twice.
        EXPECT_EQ(std::set<QString>(got.begin(), got.end()).size(), picked.size());
        if (!c.expected.empty()) {
            EXPECT_EQ(std::set<QString>(got.begin(), got.end()), c.expected);
        }
    }
}

TEST_F(ExerciseRepositoryTest, ShuffleReachesEveryOrder) {
    // Over many picks of the whole catalogue, every exercise comes first at some point.
    ExerciseRepository repo(*prefs, Random(3));
    std::map<QString, int> firsts;
    // With an even shuffle, a given exercise misses first place in all 200 picks with a chance of
    // (8/9)^200, about 6 in 100 billion. The fixed seed also keeps the result from varying between
    // runs.
    for (int i = 0; i < 200; ++i) {
        // Clearing the remembered ids gives each round the same start, with no exercise counted as
        // recent.
        kibu::awaitSync(prefs->setString(kLast, QString()));
        const auto picked = repo.pickForBreak(9, {});
        ++firsts[picked.front().id];
    }
    EXPECT_EQ(firsts.size(), 9u) << "every exercise should come first now and then";
}

TEST(ExerciseTest, VideoAssetNamesTheClip) {
    const auto& catalogue = ExerciseRepository::catalogue();
    ASSERT_EQ(catalogue.size(), 9u);
    const auto marching =
        std::find_if(catalogue.begin(), catalogue.end(),
                     [](const Exercise& e) { return e.id == QStringLiteral("marching"); });
    // Must stop the test on failure, since the lines below dereference the iterator.
    ASSERT_NE(marching, catalogue.end());
    EXPECT_EQ(marching->videoAsset(), QStringLiteral("assets/exercises/marching.mp4"));
    EXPECT_EQ(marching->seconds, 45);
}

} // namespace
} // namespace kibu
