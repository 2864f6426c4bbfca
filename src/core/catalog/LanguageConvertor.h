#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace copybook {

// The two text operations the font and text searches need, plus loading a
// font file for the process. Safe on any thread; the services own one and
// hand it to the searches, so each keeps the character table it learnt.
class LanguageConvertor {
public:
    LanguageConvertor();
    ~LanguageConvertor();
    LanguageConvertor(const LanguageConvertor&) = delete;
    LanguageConvertor& operator=(const LanguageConvertor&) = delete;

    // Traditional Chinese characters to simplified ones, one UTF-16 unit at a
    // time; nothing for an empty input.
    std::optional<QString> traditionalToSimplified(const std::optional<QString>& input) const;

    // Latin transcription with diacritics folded away and spaces removed:
    // the default face's Chinese name gives "hengshuiti".
    QString getPinyin(const QString& input) const;

    // Registers the font file at `path` for this process and returns the
    // family it registered under, or nothing when the file is no usable font.
    static std::optional<QString> loadFontWithPath(const QString& path);

    // The transliterators and the character table; defined with the code.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace copybook
