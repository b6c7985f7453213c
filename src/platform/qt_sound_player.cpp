/*
 * Plays WAV files along two separate paths, a QSoundEffect for event sounds and a QMediaPlayer for
 * one opened medium. Both paths start by reading the file's header and looking for an output
 * device, and answer false if either fails. The Qt objects are made on first use with this object
 * as parent, so they are deleted with it. The header's length then stands in for Qt's own: it
 * times the busy check and bounds the reported position. Seeking and playing need a successful
 * Media_Open first and otherwise do nothing.
 */
#include "platform/qt_sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace marvok {

namespace {
QUrl Url_Of(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
}  // namespace

Qt_Sound_Player::Qt_Sound_Player(QObject* parent) : QObject(parent) {}

Qt_Sound_Player::~Qt_Sound_Player() = default;

bool Qt_Sound_Player::Has_Audio_Output() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool Qt_Sound_Player::Play_Sound(const std::string& path, bool loop) {
    const auto now = std::chrono::steady_clock::now();
    // Worked out from the clock, not asked of Qt: a 500 ms sound started at t counts as playing
    // until t + 500 ms, a loop until Stop_Sound.
    const bool busy = effect_ && (effect_looping_ || now < effect_busy_until_);
    // A playing sound is never cut short by a single one; a looping request
    // takes over.
    if (busy && !loop) return false;
    const std::optional<Wave_Info> info = Read_Wave_File(path);
    if (!info || !Has_Audio_Output()) return false;
    if (!effect_) effect_ = new QSoundEffect(this);
    effect_->stop();
    effect_->setSource(Url_Of(path));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->play();
    effect_looping_ = loop;
    effect_busy_until_ = now + std::chrono::milliseconds(info->Length_ms);
    return true;
}

void Qt_Sound_Player::Stop_Sound() {
    if (effect_) effect_->stop();
    effect_looping_ = false;
    effect_busy_until_ = {};
}

bool Qt_Sound_Player::Media_Open(const std::string& path) {
    // Comes before the checks, so a refused file leaves nothing open rather than the earlier
    // medium.
    Media_Close();
    const std::optional<Wave_Info> info = Read_Wave_File(path);
    if (!info || !Has_Audio_Output()) return false;
    // Built once and reused; connecting again at each opening would pile up handlers.
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) media_at_end_ = true;
        });
    }
    player_->setSource(Url_Of(path));
    media_info_ = info;
    media_at_end_ = false;
    return true;
}

void Qt_Sound_Player::Media_Close() {
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    media_info_.reset();
    media_at_end_ = false;
}

int32_t Qt_Sound_Player::Media_Length_ms() const { return media_info_ ? media_info_->Length_ms : 0; }

int32_t Qt_Sound_Player::Media_Position_ms() const {
    if (!media_info_ || !player_) return 0;
    // The preview recognises the end only when position equals length.
    if (media_at_end_) return media_info_->Length_ms;
    // With a length of 1000 ms, a player position of 1010 is reported as 1000.
    return static_cast<int32_t>(std::min<qint64>(player_->position(), media_info_->Length_ms));
}

void Qt_Sound_Player::Media_Seek_ms(int32_t position) {
    if (!player_ || !media_info_) return;
    // Without this the position would stay at the full length after a seek back from the end.
    media_at_end_ = false;
    player_->setPosition(position);
}

void Qt_Sound_Player::Media_Play() {
    if (!player_ || !media_info_) return;
    media_at_end_ = false;
    player_->play();
}

void Qt_Sound_Player::Media_Pause() {
    if (player_) player_->pause();
}

void Qt_Sound_Player::Media_Stop() {
    if (player_) player_->stop();
}

}  // namespace marvok
