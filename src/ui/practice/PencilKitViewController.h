#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/PracticePdfWriter.h"
#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"
#include "core/model/PencilDraft.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <optional>

namespace copybook::ui {

class ExportFlow;
class PracticePdfExport;
class SheetUnderlayView;
class StylusCanvasView;
class ToolPalette;

// Practising on a sheet: the sheet under a canvas the stylus (and, when
// allowed, the finger) writes on; saves the writing as a draft, exports it
// as an image, undoes and clears. Opened from the editor with a mode and
// the sheet, or from the draft list with a draft.
class PencilKitViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 56;
    static constexpr int kTipShowMs = 1000;
    static constexpr int kTipHideMs = 6000;

    PencilKitViewController(const ScreenServices& services, ModeType mode, const BookConfig& config,
                            std::optional<PencilDraft> draft = std::nullopt, QWidget* parent = nullptr);
    ~PencilKitViewController() override;

    // A draft opens only with its sheet; its `mode` 1 is copying, any other tracing.
    static bool canOpen(const PencilDraft& draft) { return draft.book.has_value(); }
    static ModeType modeOf(const PencilDraft& draft) { return draft.mode == 1 ? ModeType::lm : ModeType::mh; }
    // Presents the screen for a draft, full screen in its own navigation
    // stack; nothing for a draft without a sheet.
    static PencilKitViewController* presentDraft(const ScreenServices& services, const PencilDraft& draft);
    static PencilKitViewController* present(const ScreenServices& services, ModeType mode,
                                            const BookConfig& config);

    StylusCanvasView* canvasView = nullptr;
    SheetUnderlayView* previewView = nullptr;
    ToolPalette* toolPalette = nullptr;
    QToolButton* hiddenButton = nullptr;
    QToolButton* closeButton = nullptr;
    QToolButton* fingerButton = nullptr;
    QToolButton* exportButton = nullptr;
    QToolButton* clearButton = nullptr;
    QToolButton* redoButton = nullptr;
    QToolButton* undoButton = nullptr;
    QPointer<QLabel> tipView;

    bool loaded() const { return m_loaded; }
    // The drawing is on the canvas and the canvas has the focus: the turn of
    // the event loop after the first show.
    bool hasAppeared() const { return m_appeared; }
    ModeType modeType() const { return m_modeType; }
    const BookConfig& bookConfig() const { return m_bookConfig; }
    const std::optional<PencilDraft>& draft() const { return m_draft; }

    void saveDraft(const std::function<void()>& completion = {});
    void closeAction();
    // Export asks which: the handwriting image to the photo folder, the
    // sheet with the handwriting as one tall PDF page, or on paper.
    void exportAction();
    void exportImage();
    void exportPdf(bool onPaper);
    // The sheet as this screen shows it, for the PDF and the draft's preview.
    PracticePdfWriter::Sheet practiceSheet() const;
    PracticePdfExport* pdfExport() const { return m_pdfExport; }
    void hideAction();
    void toggleFingerPencilDrawing();
    void clearAllAction();
    void undoAction();
    void redoAction();
    // Lays the canvas's content out again (the sheet, the strokes).
    void updateContentSize();

    // Where the handwriting image of an export went (empty until one did).
    QString lastExportPath() const { return m_lastExportPath; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBar();
    void firstAppearance();
    void layoutViews();
    void updateFingerTitle();
    // Finger drawing as the preferences and the stylus seen so far say.
    void applyFingerPreference();
    void onStylusSeen();
    void showTip();
    void ensureFontRegistered();
    void saveToAlbum(const QImage& image);

    ScreenServices m_services;
    ModeType m_modeType;
    BookConfig m_bookConfig;
    std::optional<PencilDraft> m_draft;
    Drawing m_drawing;
    bool m_loaded = false;
    bool m_appeared = false;
    bool m_sizingQueued = false;
    QWidget* m_bar = nullptr;
    QString m_lastExportPath;
    ExportFlow* m_exportFlow;
    PracticePdfExport* m_pdfExport = nullptr;
};

}  // namespace copybook::ui
