/*
 * Plays event sounds and carries out a small language of text commands on the sound player port.
 * WavePlay checks the file and starts it directly. SendMCICommand gives texts that begin with
 * "open " to Open_Command and the rest to Device_Command, then turns the code that comes back into
 * a reply or an error text. Whether a sound is open is known by the player, not kept here, so an
 * open must have succeeded before commands other than close are accepted.
 */
#include "common/sound/wave_sound.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"

namespace marvok {

namespace {

// A code without a case, Media_No_Error included, gives an empty text and never null.
const char* Media_Error_Text(int16_t code) {
    switch (code) {
    case Media_Invalid_Device: return "指定されたデバイスでこのファイルを再生できません。";
    case Media_Unrecognized_Command: return "指定されたコマンドは認識できません。";
    case Media_Device_Not_Open: return "指定されたデバイスは開かれていないか、認識できません。";
    case Media_Bad_Argument: return "コマンドのパラメータが正しくありません。";
    case Media_File_Not_Found: return "指定されたファイルが見つかりません。パスとファイル名を確認してください。";
    default: return "";
    }
}

// The words are views into `text`, which must outlive them. Runs of blanks count as one, and
// quotes mean nothing here: a path with blanks would be cut apart, so the open command is not
// split this way.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

int16_t Open_Command(Definition& d, Services& s, std::string_view cmd) {
    // open "<path>" type waveaudio alias wavefile
    constexpr std::string_view head = "open \"";
    constexpr std::string_view tail = "\" type waveaudio alias wavefile";
    // The length is tested first, so that head and tail cannot overlap and the path length below
    // cannot go under zero. The match is exact, down to single blanks.
    if (cmd.size() < head.size() + tail.size() || cmd.substr(0, head.size()) != head ||
        cmd.substr(cmd.size() - tail.size()) != tail)
        return Media_Unrecognized_Command;
    const std::string_view path = cmd.substr(head.size(), cmd.size() - head.size() - tail.size());
    // A quote inside the path would end it early: such a name is refused.
    if (path.find('"') != std::string_view::npos) return Media_File_Not_Found;
    if (!File_Exist(d, s, std::string(path))) return Media_File_Not_Found;
    if (!s.Sound) return Media_Invalid_Device;
    // Closing waits until the name has passed every test, so a refused command leaves the sound
    // opened earlier as it was. When Media_Open itself fails, that sound has already been closed.
    s.Sound->Media_Close();
    return s.Sound->Media_Open(std::string(path)) ? Media_No_Error : Media_Invalid_Device;
}

// The order of the tests decides which code comes back: device name, then verb, then whether a
// sound is open, then the arguments. "jump wavefile" is therefore an unrecognized command even
// with nothing open. `reply` is filled only by status.
int16_t Device_Command(Services& s, std::string_view cmd, std::string& reply) {
    const std::vector<std::string_view> w = Words(cmd);
    if (w.size() < 2) return Media_Unrecognized_Command;
    if (w[1] != "wavefile") return Media_Device_Not_Open;
    const std::string_view verb = w[0];
    // Close needs no open sound and comes before that test. With an extra word it is not taken
    // here, and since it is missing from the list below it ends as an unrecognized command.
    if (verb == "close" && w.size() == 2) {
        if (s.Sound) s.Sound->Media_Close();  // harmless when nothing is open
        return Media_No_Error;
    }
    const bool known = verb == "set" || verb == "status" || verb == "seek" || verb == "play" ||
                       verb == "pause" || verb == "stop";
    if (!known) return Media_Unrecognized_Command;
    if (!s.Sound || !s.Sound->Media_Is_Open()) return Media_Device_Not_Open;
    Sound_Player_Port& p = *s.Sound;
    if (verb == "set") {
        // Accepted without doing anything, because lengths and positions are in milliseconds
        // already.
        if (w.size() == 5 && w[2] == "time" && w[3] == "format" && w[4] == "milliseconds") return Media_No_Error;
        return Media_Bad_Argument;
    }
    if (verb == "status" && w.size() == 3) {
        if (w[2] == "length") reply = std::to_string(p.Media_Length_ms());
        else if (w[2] == "position") reply = std::to_string(p.Media_Position_ms());
        else return Media_Bad_Argument;
        return Media_No_Error;
    }
    if (verb == "seek" && w.size() == 4 && w[2] == "to") {
        if (w[3] == "start") {
            p.Media_Seek_ms(0);
            return Media_No_Error;
        }
        int32_t position = 0;
        const auto r = std::from_chars(w[3].data(), w[3].data() + w[3].size(), position);
        // The whole word must be a number from zero up: "12x" stops before its end, "-5" fails on
        // its sign, and a value too large for 32 bits is reported in ec.
        if (r.ec != std::errc() || r.ptr != w[3].data() + w[3].size() || position < 0) return Media_Bad_Argument;
        // A position past the end is lowered to the end: 9000 in a sound of 4000 ms seeks to 4000.
        p.Media_Seek_ms(std::min(position, p.Media_Length_ms()));
        return Media_No_Error;
    }
    // A status or seek with the wrong number of words comes here too. "status wavefile" passes
    // this count but matches no verb below, so it is still a bad argument.
    if (w.size() != 2) return Media_Bad_Argument;
    if (verb == "play") p.Media_Play();
    else if (verb == "pause") p.Media_Pause();
    else if (verb == "stop") p.Media_Stop();
    else return Media_Bad_Argument;
    return Media_No_Error;
}

}  // namespace

bool WavePlay(Definition& d, Services& s, const std::string& WaveFile_Name, bool WaveLoop) {
    Trace_Scope trace(d, s, "Basic_Functions:WavePlay",
                      [&] {
                          return "WaveFile_Name = " + WaveFile_Name + ", WaveLoop = " + (WaveLoop ? "True" : "False");
                      },
                      "End Function");
    // A sound asked for while a missing file is being reported gives False at once, so one report
    // cannot set off another.
    if (d.Missing_Sound_Report_Active) {
        trace.Exit("Exit Function");
        return false;
    }
    if (!File_Exist(d, s, WaveFile_Name)) {
        d.Missing_Sound_Report_Active = true;
        // The flag is cleared by a destructor, so it falls even if the report leaves by an
        // exception; left set, it would silence every later sound.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{d.Missing_Sound_Report_Active};
        SystemFile_notfound_Error_Message(d, s, WaveFile_Name);
        trace.Exit("Exit Function");
        return false;
    }
    // A player port that is not set counts as a failed start.
    const bool started = s.Sound && s.Sound->Play_Sound(WaveFile_Name, WaveLoop);
    if (!started && s.Parent_Object) {
        s.Parent_Object->Write_LogFile("Waveﾌｧｲﾙ再生失敗", WaveFile_Name + "の再生に失敗");
    }
    return true;
}

int16_t SendMCICommand(Definition& d, Services& s, const std::string& cmd, std::string& result) {
    Trace_Scope trace(d, s, "Basic_Functions:SendMCICommand",
                      [&] { return "cmd = " + cmd + ", result = " + result + ", AnyForm = 0"; }, "End Function");
    result.assign(256, '\0');
    std::string reply;
    // Only a text starting with "open" and a blank goes to Open_Command; a bare "open" is a single
    // word, which Device_Command does not recognize.
    const int16_t code = cmd.rfind("open ", 0) == 0 ? Open_Command(d, s, cmd) : Device_Command(s, cmd, reply);
    // A success other than status leaves the result empty. On failure it holds the error text, so
    // the caller must look at the code to tell the two apart.
    result = StripNull(code == Media_No_Error ? reply : std::string(Media_Error_Text(code)));
    return code;
}

}  // namespace marvok
