#include "files/shift_jis_text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/text_scans.h"

namespace marvok {

namespace {

// windows-31j is the code page of the machines' controllers and of the files
// of older installations; Qt reaches it through ICU.
constexpr const char* Codec_Name = "windows-31j";

// Most lines of the files are plain ASCII: told eight characters at a time.
bool Is_Ascii(std::string_view text) { return All_Ascii(text.data(), text.size()); }

}  // namespace

std::optional<std::string> Encode_Shift_JIS(std::string_view utf8) {
    // Plain ASCII is the same in both; most lines of the files are.
    if (Is_Ascii(utf8)) return std::string(utf8);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Invalid UTF-8 becomes U+FFFD, which Shift-JIS cannot carry either.
    QStringEncoder encoder(Codec_Name, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return std::nullopt;
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool To_Shift_JIS_In_Place(std::string& text) {
    if (Is_Ascii(text)) return true;
    auto bytes = Encode_Shift_JIS(text);
    if (!bytes) return false;
    text = std::move(*bytes);
    return true;
}

bool Can_Encode_Shift_JIS(std::string_view utf8) { return Encode_Shift_JIS(utf8).has_value(); }

std::optional<std::string> Decode_Shift_JIS(std::string_view bytes) {
    if (Is_Ascii(bytes)) return std::string(bytes);
    QStringDecoder decoder(Codec_Name, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

bool Is_Ascii_Text(std::string_view bytes) {
    // Without an early exit, so that the compiler can take many bytes at once.
    unsigned char any = 0;
    for (char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool Decode_Shift_JIS_Into(std::string_view bytes, std::string& utf8) {
    if (Is_Ascii(bytes)) {
        utf8.assign(bytes);
        return true;
    }
    auto text = Decode_Shift_JIS(bytes);
    if (!text) return false;
    utf8 = std::move(*text);
    return true;
}

}  // namespace marvok
