#pragma once

#include "core/model/Content.h"
#include "core/model/ContentType.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace copybook {

class LanguageConvertor;
template <typename T>
class LikeManager;

// The library's texts by category, each resource read and decoded once per
// process, and the search over one category. Safe to use from several
// threads at once: the lists load off the main thread while the search runs
// on it.
class ContentManager {
public:
    // Reads a named data resource ("p", "l"); nothing when it does not exist.
    using ResourceReader = std::function<std::optional<QByteArray>(const QString& name)>;

    // `liked` is the liked-texts store the `liked` category reads;
    // `convertor` gives the search its transcriptions. `reader` defaults to
    // the compiled-in resources.
    ContentManager(LikeManager<Content>& liked, const LanguageConvertor& convertor,
                   ResourceReader reader = {});
    ~ContentManager();
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    // The whole category in source order (liked: newest first, read afresh).
    QList<Content> contents(ContentType type);

    // The texts matching `keyword`, ranked: titles equal to the lower-cased
    // keyword, other title matches (also through the title's transcription),
    // content matches, author matches. An empty or all-space keyword gives
    // the whole category. The keyword is lower-cased but never trimmed.
    QList<Content> search(ContentType type, const QString& keyword);

    // The three alphabet texts, titles in the current language.
    static QList<Content> builtInAlphabet();

private:
    struct Category;
    std::shared_ptr<const Category> category(ContentType type);
    std::shared_ptr<const Category> makeCategory(QList<Content> list) const;
    QList<Content> load(ContentType type) const;

    LikeManager<Content>& m_liked;
    const LanguageConvertor& m_convertor;
    ResourceReader m_reader;
    struct Slot {
        std::once_flag once;
        std::shared_ptr<const Category> data;
    };
    std::array<Slot, 4> m_typeData;
};

}  // namespace copybook
