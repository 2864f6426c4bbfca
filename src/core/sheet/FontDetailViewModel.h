#pragma once

#include "core/model/BookConfig.h"
#include "core/sheet/BookAction.h"
#include "core/sheet/FontOffsetMemory.h"
#include "core/util/SerialQueue.h"

#include <QObject>
#include <functional>
#include <memory>

namespace copybook {

class FileProblems;
class Preferences;

// The model behind the sheet editor: holds the current configuration,
// changes it only through actions, and keeps "bookstate.conf" (in the
// documents folder it is given) in step on its own queue. The per-font
// offsets go to `preferences`. `problems` (when given) hears of a set-aside
// or unsaved "bookstate.conf". Used from the main thread.
class FontDetailViewModel : public QObject {
    Q_OBJECT
public:
    FontDetailViewModel(bool isTablet, Preferences& preferences, QString documentsFolder,
                        FileProblems* problems = nullptr, QObject* parent = nullptr);
    ~FontDetailViewModel() override;

    const BookConfig& bookConfig() const { return m_bookConfig; }
    // The user's choice to hide punctuation, which the sheet is laid out
    // with (the preference, read here for every screen of the sheet).
    bool dePunctuation() const;
    // Stores the choice and applies `unsymbol` with it; returns whether the
    // sheet changed.
    bool setDePunctuation(bool hide);

    // Restores the last sheet (the default when there is none, when it is
    // JSON null, or when it cannot be read; an unreadable file is set aside
    // first) and hands it to `completion` on the main thread.
    void loadState(std::function<void(const BookConfig&)> completion);

    // Runs the reducer; a changed configuration replaces the current one and
    // is saved and announced as an edit (`edited`) unless `save` is false
    // (the font applied right after loading, which is no edit of the user's).
    // Returns whether the configuration changed. Around the reducer it keeps
    // the per-font offsets: `font` gives the sheet the offsets remembered
    // for that font, and `textAdjust` remembers the new offsets for the
    // sheet's font (changed or not).
    bool apply(const BookActionType& action, bool save = true);

    // The sheet opened with `font`: the `font` action, unsaved, then, when
    // the font is fitted or has no offsets of its own yet, the letters stood
    // on the lines (unsaved too, until the first edit).
    void openWithFont(const HZFont& font);

    // A new text with its line-break choice, which decides how the text is
    // taken in: one change of the sheet, saved and announced once (one
    // `edited`, as `updateContent`).
    bool applyText(const QString& text, bool keepLineBreaks);

    // Puts back a configuration the sheet had before (undo, redo): it
    // replaces the current one, is saved and announced (`bookConfigChanged`),
    // but it is no edit (no `edited`) and no offsets are remembered. What a
    // font remembers follows the last offset the user set, not the history
    // being walked.
    bool restore(const BookConfig& config);

    // Queues a write of `config` (copied now) to "bookstate.conf". The file
    // is made on the queue, and saves that come faster than it writes fold
    // into one write of the newest sheet.
    void saveState(const BookConfig& config);

    SerialQueue& operationQueue() { return m_operationQueue; }
    QString stateFilePath() const;

Q_SIGNALS:
    // The current configuration was replaced by a different one (an action
    // that changed it, or the stored sheet arriving). Sent at once; an
    // action that changes nothing sends nothing.
    void bookConfigChanged(const copybook::BookConfig& config);
    // An edit of the user's changed the sheet: `action` took it from `before`
    // to `after` (the current one). Sent right after `bookConfigChanged`;
    // what the undo history keeps. Restores, the stored sheet arriving and
    // the unsaved font it is opened with send nothing.
    void edited(const copybook::BookActionType& action, const copybook::BookConfig& before,
                const copybook::BookConfig& after);
    // The punctuation choice changed, here or anywhere else the preferences
    // were told it: the same sheet is laid out anew.
    void dePunctuationChanged(bool hide);

private:
    struct PendingSave;

    bool replace(BookConfig next, bool save);
    // `replace`, saved, then `edited` when the sheet changed.
    bool edit(const BookActionType& action, BookConfig next);

    bool m_isTablet;
    Preferences& m_preferences;
    FontOffsetMemory m_offsets;
    QString m_documentsFolder;
    FileProblems* m_problems;
    BookConfig m_bookConfig;
    std::shared_ptr<PendingSave> m_pendingSave;
    SerialQueue m_operationQueue{QStringLiteral("FontDetailViewModel.operationQueue")};
};

}  // namespace copybook
