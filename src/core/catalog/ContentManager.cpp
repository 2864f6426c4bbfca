/*
 * Serves the library's texts by category and ranks searches over them. load picks the source for
 * each ContentType: the alphabet is built in code, two types read a named data resource through
 * the injected reader and decode a JSON array, and liked yields nothing, because contents and
 * search read the liked store instead. category keeps each type's list together with its
 * precomputed search keys in a once-guarded slot, so a search only compares strings. The liked
 * list is re-read and re-keyed on every search and is never cached.
 */
#include "core/catalog/ContentManager.h"

#include "core/catalog/LanguageConvertor.h"
#include "core/model/JsonLoader.h"
#include "core/platform/Logging.h"
#include "core/stores/LikeManager.h"

#include <QFile>

namespace copybook {

namespace {

// Looks under the ":/data/" resource prefix. A name with no compiled resource fails to open and
// gives nullopt, which load logs at debug level and treats as an empty category.
std::optional<QByteArray> readCompiledResource(const QString& name) {
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// What the search compares, worked out once per text: lower-cased title,
// content and author, and the lower-cased transcriptions of title and author.
struct SearchKeys {
    QString title;
    QString titlePinyin;
    QString content;
    std::optional<QString> author;
    QString authorPinyin;
};

// Transcribes first, then lower-cases, so the keys match a keyword that search also lower-cases. A
// text without an author leaves author unset and authorPinyin empty, and search checks author
// before matching on it.
SearchKeys keysFor(const Content& c, const LanguageConvertor& convertor) {
    SearchKeys k;
    k.title = c.title.toLower();
    k.titlePinyin = convertor.getPinyin(c.title).toLower();
    k.content = c.content.toLower();
    if (c.author) {
        k.author = c.author->toLower();
        k.authorPinyin = convertor.getPinyin(*c.author).toLower();
    }
    return k;
}

}  // namespace

struct ContentManager::Category {
    QList<Content> list;
    QList<SearchKeys> keys;
};

// An empty reader falls back to the compiled-in resources, so a caller can supply its own bytes or
// pass nothing.
ContentManager::ContentManager(LikeManager<Content>& liked, const LanguageConvertor& convertor,
                               ResourceReader reader)
    : m_liked(liked),
      m_convertor(convertor),
      m_reader(reader ? std::move(reader) : ResourceReader(&readCompiledResource)) {}

ContentManager::~ContentManager() = default;

QList<Content> ContentManager::builtInAlphabet() {
    // The keys go with these contents as they stand: "uppercase" names the
    // small letters and "lowercase" the pairs.
    Content all;
    all.title = qtTrId("alphabet");
    all.content = QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
    Content small;
    small.title = qtTrId("uppercase");
    small.content = QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z");
    Content pairs;
    pairs.title = qtTrId("lowercase");
    pairs.content =
        QStringLiteral("Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz");
    return {all, small, pairs};
}

QList<Content> ContentManager::load(ContentType type) const {
    QString name;
    switch (type) {
        case ContentType::alphabet:
            return builtInAlphabet();
        case ContentType::poesy:
            name = QStringLiteral("p");
            break;
        case ContentType::lyric:
            name = QStringLiteral("l");
            break;
        case ContentType::liked:
            return {};
    }
    const std::optional<QByteArray> bytes = m_reader(name);
    if (!bytes) {
        qCDebug(lcCatalog).noquote() << "no data resource" << name;
        return {};
    }
    QString error;
    // The decoded list is returned even when an error is reported; the error only adds a warning.
    QList<Content> list = decodeJsonArray<Content>(*bytes, &error);
    if (!error.isEmpty())
        qCWarning(lcCatalog).noquote() << "data resource" << name << "is unusable:" << error;
    return list;
}

std::shared_ptr<const ContentManager::Category> ContentManager::makeCategory(QList<Content> list) const {
    auto category = std::make_shared<Category>();
    // Keys are appended in list order before the list is moved in, so keys.at(i) always belongs to
    // list.at(i), a pairing search relies on.
    category->keys.reserve(list.size());
    for (const Content& c : list) category->keys.append(keysFor(c, m_convertor));
    category->list = std::move(list);
    return category;
}

std::shared_ptr<const ContentManager::Category> ContentManager::category(ContentType type) {
    // Each category loads once; two different ones may load at the same time.
    Slot& slot = m_typeData[static_cast<size_t>(rawValue(type))];
    // rawValue(type) picks one of the four slots. call_once runs load and makeCategory at most
    // once per slot, a concurrent caller for the same type waits until data is set, and later
    // calls just share the same immutable Category.
    std::call_once(slot.once, [&] { slot.data = makeCategory(load(type)); });
    return slot.data;
}

QList<Content> ContentManager::contents(ContentType type) {
    if (type == ContentType::liked) return m_liked.list();
    return category(type)->list;
}

QList<Content> ContentManager::search(ContentType type, const QString& keyword) {
    // Liked texts can change while the app runs, so they are keyed afresh for each search instead
    // of going through a cached slot.
    std::shared_ptr<const Category> data =
        type == ContentType::liked ? makeCategory(contents(type)) : category(type);

    const QString k = m_convertor.traditionalToSimplified(keyword).value_or(QString()).toLower();
    // An empty keyword becomes an empty string through value_or, and a keyword such as "   " is
    // empty once its spaces are removed; both return the whole category. The check works on a
    // copy, so k keeps its inner spaces, and a spaced keyword like "li bai" cannot match a
    // transcription, because getPinyin removes all spaces.
    if (QString(k).remove(QLatin1Char(' ')).isEmpty()) return data->list;

    QList<Content> exact, title, content, author;
    for (qsizetype i = 0; i < data->list.size(); ++i) {
        const Content& c = data->list.at(i);
        const SearchKeys& keys = data->keys.at(i);
        // The else-if chain puts each text in only the first group it matches, so a text whose
        // title and content both contain the keyword is ranked as a title match.
        if (keys.title.contains(k) || keys.titlePinyin.contains(k)) {
            (c.title == k ? exact : title).append(c);
        } else if (keys.content.contains(k)) {
            content.append(c);
        } else if (keys.author && (keys.author->contains(k) || keys.authorPinyin.contains(k))) {
            author.append(c);
        }
    }
    // Groups are joined in rank order, and within each group texts keep their source order.
    return exact + title + content + author;
}

}  // namespace copybook
