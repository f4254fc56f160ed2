#include "platform/linux/chime_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kibu {
namespace {

bool audioStackLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// The audio stack is the largest thing an idle Kibu would otherwise carry: it comes in with
// the first chime, from the module, and a module that is not there leaves the chime silent.
TEST(ChimePlayerTest, TheAudioStackLoadsWithTheFirstChimeFromTheModule) {
    QTemporaryDir empty;
    QFile sound(empty.filePath(QStringLiteral("chime.wav")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();

    ChimePlayer missingSound(empty.filePath(QStringLiteral("none.wav")),
                             {QStringLiteral(KIBU_BINARY_DIR)});
    EXPECT_FALSE(missingSound.play());
    ChimePlayer noModule(sound.fileName(), {empty.path()});
    EXPECT_FALSE(noModule.play());
    EXPECT_FALSE(noModule.play()); // looked for once
    EXPECT_FALSE(audioStackLoaded());

    ChimePlayer player(sound.fileName(), {empty.path(), QStringLiteral(KIBU_BINARY_DIR)});
    EXPECT_FALSE(audioStackLoaded());
    player.play(); // true only where there is an audio output
    EXPECT_TRUE(audioStackLoaded());
}

} // namespace
} // namespace kibu
