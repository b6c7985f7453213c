// The sound player on Qt Multimedia: event sounds through QSoundEffect and
// the preview's media device through QMediaPlayer. Whether a file can play
// is decided from its WAV header before Qt sees it, so a refusal is known at
// once rather than after Qt's asynchronous loading.
#pragma once

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

#include "common/ports/ports.h"
#include "common/sound/wave_file.h"

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace marvok {

class Qt_Sound_Player : public QObject, public Sound_Player_Port {
    Q_OBJECT
public:
    explicit Qt_Sound_Player(QObject* parent = nullptr);
    ~Qt_Sound_Player() override;

    bool Play_Sound(const std::string& path, bool loop) override;
    void Stop_Sound() override;

    bool Media_Open(const std::string& path) override;
    bool Media_Is_Open() const override { return media_info_.has_value(); }
    void Media_Close() override;
    int32_t Media_Length_ms() const override;
    int32_t Media_Position_ms() const override;
    void Media_Seek_ms(int32_t position) override;
    void Media_Play() override;
    void Media_Pause() override;
    void Media_Stop() override;

private:
    static bool Has_Audio_Output();

    QSoundEffect* effect_ = nullptr;
    bool effect_looping_ = false;
    std::chrono::steady_clock::time_point effect_busy_until_{};

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    std::optional<Wave_Info> media_info_;
    bool media_at_end_ = false;
};

}  // namespace marvok
