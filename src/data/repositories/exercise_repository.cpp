/*
 * Supplies the exercises for a break from a fixed list. A pick filters out disabled ids, then
 * those shown last time, shuffles what remains and cuts it to the requested count. The chosen ids
 * go to the preferences, where the next pick reads them, so variety between breaks also survives a
 * restart once the write succeeds.
 */
#include "data/repositories/exercise_repository.h"

#include "data/sources/local/preferences_provider.h"

#include <QCoreApplication>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <algorithm>

namespace kibu {
namespace {

// Holds comma-separated ids, so an id in the catalogue must not contain a comma.
const QString kLastIdsKey = QStringLiteral("last_exercise_ids");

// A write that nobody waits for; its failure is not observed.
QCoro::Task<void> detach(QCoro::Task<void> write) {
    // The coroutine owns the task it awaits, so the write can go on after the caller has dropped
    // the returned task.
    try {
        co_await std::move(write);
    } catch (...) {
    }
}

Exercise exercise(const char* id, const char* name, const char* instruction, int seconds,
                  const char* animation) {
    return Exercise{QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(instruction),
                    seconds, QString::fromUtf8(animation)};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// ids are stored in preferences and name the video files; renaming one affects both.
const std::vector<Exercise>& ExerciseRepository::catalogue() {
    // Names and steps are kept as English source texts: they are translated where shown
    // (Exercise::displayName), so the catalogue is the same whenever it is first built.
    static const std::vector<Exercise> list{
        exercise("back_extension", QT_TRANSLATE_NOOP("Exercises", "Standing back extension"),
                 QT_TRANSLATE_NOOP("Exercises",
                                   "Hands on your lower back, gently lean back and breathe."),
                 30, "cheering"),
        exercise("neck_tilts", QT_TRANSLATE_NOOP("Exercises", "Neck tilts"),
                 QT_TRANSLATE_NOOP("Exercises", "Slowly tilt one ear towards each shoulder."), 30,
                 "cheering"),
        exercise("shoulder_rolls", QT_TRANSLATE_NOOP("Exercises", "Shoulder rolls"),
                 QT_TRANSLATE_NOOP("Exercises", "Roll your shoulders up, back and down."), 30,
                 "cheering"),
        exercise("chest_opener", QT_TRANSLATE_NOOP("Exercises", "Chest opener"),
                 QT_TRANSLATE_NOOP("Exercises", "Clasp your hands behind you and lift your chest."),
                 30, "cheering"),
        exercise("overhead_side_bend", QT_TRANSLATE_NOOP("Exercises", "Overhead reach"),
                 QT_TRANSLATE_NOOP("Exercises", "Reach up tall, then lean gently to each side."),
                 30, "cheering"),
        exercise("forward_fold", QT_TRANSLATE_NOOP("Exercises", "Forward fold"),
                 QT_TRANSLATE_NOOP("Exercises", "Soften your knees and let your upper body hang."),
                 30, "cheering"),
        exercise("marching", QT_TRANSLATE_NOOP("Exercises", "Marching on the spot"),
                 QT_TRANSLATE_NOOP("Exercises", "Lift your knees and swing your arms."), 45,
                 "cheering"),
        exercise("eye_break", QT_TRANSLATE_NOOP("Exercises", "Eye break"),
                 QT_TRANSLATE_NOOP("Exercises",
                                   "Look at something about 6 metres away and relax your eyes."),
                 20, "idle"),
        exercise("deep_breathing", QT_TRANSLATE_NOOP("Exercises", "Deep breathing"),
                 QT_TRANSLATE_NOOP("Exercises", "Breathe in for four counts, out for six."), 30,
                 "idle"),
    };
    return list;
}

std::vector<Exercise> ExerciseRepository::pickForBreak(int count,
                                                       const std::set<QString>& disabledIds) {
    const QStringList lastIds =
        prefs_.getString(kLastIdsKey).value_or(QString()).split(QLatin1Char(','));

    std::vector<Exercise> enabled;
    for (const auto& e : catalogue())
        if (!disabledIds.count(e.id))
            enabled.push_back(e);
    // With everything switched off, the full catalogue is used so that a break still has
    // exercises.
    if (enabled.empty())
        enabled = catalogue();

    // Starts with the enabled exercises that were not in the last pick.
    std::vector<Exercise> pool;
    for (const auto& e : enabled)
        if (!lastIds.contains(e.id))
            pool.push_back(e);
    // With four enabled, three of them recent and a count of 3, one is left, so all four return to
    // the pool. With nine enabled and three recent, the six others suffice.
    if (int(pool.size()) < count)
        pool = enabled;

    // Fisher-Yates with the repository's own generator.
    for (int i = int(pool.size()) - 1; i > 0; --i)
        std::swap(pool[std::size_t(i)], pool[std::size_t(random_.nextInt(i + 1))]);
    // Cutting after the shuffle gives each pool member a chance. A negative count becomes 0 before
    // the unsigned conversion, which would otherwise make it huge.
    if (int(pool.size()) > count)
        pool.resize(std::size_t(std::max(count, 0)));

    // Taken after the cut, so only exercises really returned are avoided next time.
    QStringList ids;
    for (const auto& e : pool)
        ids << e.id;
    detach(prefs_.setString(kLastIdsKey, ids.join(QLatin1Char(','))));
    return pool;
}

} // namespace kibu
