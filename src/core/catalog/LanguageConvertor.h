#pragma once

#include <QString>
#include <optional>

namespace copybook {

// The two text operations the font and text searches need, plus loading a
// font file for the process. One shared instance, safe on any thread.
class LanguageConvertor {
public:
    static LanguageConvertor& shared();

    // Traditional Chinese characters to simplified ones, one UTF-16 unit at a
    // time; nothing for an empty input.
    std::optional<QString> traditionalToSimplified(const std::optional<QString>& input) const;

    // Latin transcription with diacritics folded away and spaces removed:
    // the default face's Chinese name gives "hengshuiti".
    QString getPinyin(const QString& input) const;

    // Registers the font file at `path` for this process and returns the
    // family it registered under, or nothing when the file is no usable font.
    static std::optional<QString> loadFontWithPath(const QString& path);

private:
    LanguageConvertor();
};

}  // namespace copybook
