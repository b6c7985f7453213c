/*
 * Asks a fresh player in each test to play or open a file and checks the immediate return values,
 * with no wait for playback to finish.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt_sound_player.h"

namespace marvok {
namespace {

TEST(Qt_Sound_Player, RefusesWhatCannotPlayAtOnce) {
    Qt_Sound_Player player;
    EXPECT_FALSE(player.Play_Sound("/nonexistent/none.wav", false));
    EXPECT_FALSE(player.Media_Open("/nonexistent/none.wav"));
    EXPECT_FALSE(player.Media_Is_Open());
    EXPECT_EQ(player.Media_Position_ms(), 0);
    player.Media_Close();  // harmless with nothing open
    player.Stop_Sound();
}

TEST(Qt_Sound_Player, AShippedSoundEitherStartsOrIsRefusedWithoutHanging) {
    Qt_Sound_Player player;
    const std::string file = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";
    const bool started = player.Play_Sound(file, false);
    // Either answer passes, as a machine may be unable to play sound; the second request has a
    // known answer only once the first was accepted.
    if (started) {
        EXPECT_FALSE(player.Play_Sound(file, false));  // a playing sound is not interrupted
    }
    player.Stop_Sound();
}

}  // namespace
}  // namespace marvok
