/*
 * A panel widget that slides up inside a container widget, rests at offsets derived from its
 * content heights, follows left-button drags and springs between rest points. present() must run
 * first: it sets the container, creates a FrameTicker whose frames step the SpringAnimator, and
 * sends each spring point through onFrame, which shades the DimView and moves the sheet via
 * setOffset and applyGeometry. layoutContent turns content heights into sorted offsets, and
 * buildTargets turns those into the drag regions that dragTo and endDrag consult. A
 * ContainerWatcher and a filter on the pressed window keep layout and drags in step with events
 * the sheet does not receive itself.
 */
#include "ui/bottomsheet/BottomSheetView.h"

#include "ui/bottomsheet/BottomSheetGeometry.h"
#include "ui/bottomsheet/DimView.h"
#include "ui/bottomsheet/HandleView.h"
#include "ui/widgets/FrameTicker.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace copybook::ui {

namespace G = BottomSheetGeometry;

namespace {
constexpr double kCornerRadius = 20;
// Content starts below the handle with an 8 px gap: 8 + 4 + 8 = 20 px from the sheet's top.
constexpr double kContentTop = HandleView::kTop + HandleView::kHeight + 8;

// Watches the host for size changes: the sheet re-lays itself and springs
// to its current height, as after a rotation.
class ContainerWatcher : public QObject {
public:
    // Parented to the sheet, so it is deleted with the sheet, and Qt then drops it from the host's
    // filters.
    ContainerWatcher(BottomSheetView* sheet, DimView* dim) : QObject(sheet), m_sheet(sheet), m_dim(dim) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == m_sheet->parentWidget()) {
            // The dim view must cover the whole resized host; reset() then recomputes offsets for
            // the new height.
            m_dim->setGeometry(m_sheet->parentWidget()->rect());
            m_sheet->reset();
        }
        // Returning false lets the host handle its resize as usual.
        return false;
    }

private:
    BottomSheetView* m_sheet;
    DimView* m_dim;
};
}  // namespace

BottomSheetView::BottomSheetView(QWidget* contentView, BottomSheetParameters parameters, QWidget* host)
    : QWidget(host), m_contentView(contentView), m_parameters(std::move(parameters)) {
    // An empty height list would leave no resting offset, so it falls back to fitting the content.
    if (m_parameters.contentHeights.isEmpty()) m_parameters.contentHeights = {G::kFitContent};
    setAttribute(Qt::WA_NoSystemBackground);
    if (m_contentView) m_contentView->setParent(this);
    m_handleView = new HandleView(this);
    connect(m_handleView, &QAbstractButton::clicked, this, &BottomSheetView::handleTap);
    // The dim view lives in the host, beside the sheet, so it can shade everything behind the
    // sheet; both stay hidden until present().
    m_dimView = new DimView(host);
    m_dimView->hide();
    hide();
    // Taps on the shade, like the handle's clicks, go through handleTap, which ignores them unless
    // the sheet is dismissible.
    connect(m_dimView, &DimView::tapped, this, &BottomSheetView::handleTap);
    //: Accessibility name of a bottom sheet
    setAccessibleName(qtTrId("bottom_sheet_accessibility_label"));
}

BottomSheetView::~BottomSheetView() {
    // The ticker is stopped and the spring's hooks emptied first, so no frame or completion
    // reaches this half-destroyed widget.
    if (m_ticker) m_ticker->stop();
    m_spring.setRunningHook({});
    m_spring.setCompletion({});
    m_spring.clearAnimations();
    delete m_dimView.data();  // a sibling in the host, not a child
}

void BottomSheetView::present(QWidget* container, int targetIndex, bool animated,
                              std::function<void(bool)> completion) {
    // A null container, the same container again, or an index outside contentHeights does nothing,
    // and `completion` is then never called.
    if (!container || container == m_container) return;
    if (targetIndex < 0 || targetIndex >= m_parameters.contentHeights.size()) return;
    m_container = container;
    if (m_dimView->parentWidget() != container) m_dimView->setParent(container);
    m_dimView->setGeometry(container->rect());
    if (parentWidget() != container) setParent(container);
    // Each present() with a new container adds a watcher that re-lays the sheet on every host
    // resize.
    container->installEventFilter(new ContainerWatcher(this, m_dimView));

    // Frames follow the screen's refresh rate, or 60 per second when the container has no screen.
    const double rate = container->screen() ? container->screen()->refreshRate() : 60.0;
    m_ticker = new FrameTicker(rate, this);
    connect(m_ticker, &FrameTicker::frame, this, [this](double dt) { m_spring.step(dt); });
    // The spring counts as at rest under this distance: a device pixel ratio of 2 gives 0.5
    // logical pixels, one physical pixel; ratios below 1 give 1.
    m_spring.setScale(1.0 / std::max(1.0, container->devicePixelRatioF()));
    // The ticker runs only while the spring moves, so an idle sheet keeps no timer going.
    m_spring.setRunningHook([this](bool running) { running ? m_ticker->start() : m_ticker->stop(); });
    m_spring.clearAnimations();
    m_spring.addAnimation([this](const QPointF& p) { onFrame(p); });
    // Shared so the copyable completion lambda can clear it after the first call; later arrivals,
    // after drags or resets, only emit animationCompleted.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(completion));
    m_spring.setCompletion([this, once](bool finished) {
        // The presenting completion belongs to the first arrival only.
        if (*once) std::exchange(*once, {})(finished);
        Q_EMIT animationCompleted(finished);
    });

    layoutContent();
    const double target = offsetForContentHeight(m_parameters.contentHeights[targetIndex]);
    if (animated) {
        // Animated, the sheet starts with its top on the container's bottom edge, fully out of
        // view, and the spring lifts it.
        setOffset(containerHeight());
    } else {
        // Without animation the shade is full and the sheet already sits on the target, so the
        // spring, aimed from target to target, comes to rest on its first frame and runs the
        // completion.
        m_dimView->setAlpha(1);
        setOffset(target);
    }
    m_dimView->show();
    m_dimView->raise();
    show();
    raise();
    // Offsets are sorted, so targetIndex, which indexes contentHeights, is mapped to its sorted
    // position by exact value; a miss falls back to 0.
    m_currentTargetOffsetIndex = int(m_targetOffsets.indexOf(target));
    if (m_currentTargetOffsetIndex < 0) m_currentTargetOffsetIndex = 0;
    animateTo(target);
    // Regions are built after the index is set, since buildTargets takes the current index.
    buildTargets();
}

double BottomSheetView::containerHeight() const { return m_container ? m_container->height() : 0; }

// The window stands for the screen: a desktop window is what the user
// sees of the app, whatever the monitor's size.
double BottomSheetView::screenHeight() const { return m_container ? m_container->window()->height() : 0; }

// The kFitContent marker measures the content: heightForWidth at the container's width when the
// widget supports it, else the largest of its size hint, minimum size hint and minimum height; no
// content measures 0.
double BottomSheetView::visibleHeightOf(double c) const {
    if (c == G::kFitContent) {
        c = 0;
        if (m_contentView) {
            const int w = m_container ? m_container->width() : m_contentView->width();
            c = m_contentView->hasHeightForWidth()
                    ? m_contentView->heightForWidth(w)
                    : std::max({m_contentView->sizeHint().height(), m_contentView->minimumSizeHint().height(),
                                m_contentView->minimumHeight()});
        }
    }
    return G::visibleHeight(c, m_parameters.useSafeAreaInsets ? bottomInset() : 0, screenHeight());
}

double BottomSheetView::offsetForContentHeight(double c) const {
    return G::offsetFor(visibleHeightOf(c), containerHeight());
}

void BottomSheetView::layoutContent() {
    m_contentHeightConstant = 0;
    QList<double> offsets;
    for (double c : m_parameters.contentHeights) offsets.append(offsetForContentHeight(c));
    m_targetOffsets = G::sortedOffsets(offsets);
    // Content gets the room above the first sorted offset: a container 800 high with a first
    // offset of 300 leaves 500, less the handle strip and the inset, and never below 0.
    if (!m_targetOffsets.isEmpty())
        m_contentHeightConstant =
            std::max(0.0, containerHeight() - m_targetOffsets.first() - G::kHandleStripHeight -
                              (m_parameters.useSafeAreaInsets ? bottomInset() : 0));
    applyGeometry();
}

void BottomSheetView::buildTargets() {
    // Regions depend on the container height, the current index and dismissibility, so a change to
    // any of these needs a rebuild.
    m_targets =
        G::buildTargets(m_targetOffsets, m_currentTargetOffsetIndex, containerHeight(), m_dismissible);
}

void BottomSheetView::setOffset(double y) {
    m_offset = y;
    applyGeometry();
}

void BottomSheetView::applyGeometry() {
    // Before present() there is no container, and geometry is left alone.
    if (!m_container) return;
    const int w = m_container->width();
    const double inset = m_parameters.useSafeAreaInsets ? bottomInset() : 0;
    // The sheet's bottom stays on the container's bottom unless that would
    // squeeze the content, as when the sheet slides out.
    const double h =
        std::max(containerHeight() - m_offset, G::kHandleStripHeight + m_contentHeightConstant + inset);
    // Example: container 800 and offset 900 while sliding out give 800 - 900 = -100, so the floor
    // of handle strip plus content height plus inset sets the height and the sheet hangs below the
    // container.
    setGeometry(0, int(std::lround(m_offset)), w, int(std::lround(h)));
    m_handleView->move((w - HandleView::kWidth) / 2, HandleView::kTop);
    if (m_contentView) {
        // Stretching content fills the sheet below kContentTop as the sheet grows or shrinks;
        // otherwise it keeps the fixed height from layoutContent, less the part of kContentTop
        // below the handle strip.
        const double ch = m_parameters.stretchOnResize
                              ? height() - kContentTop - inset
                              : m_contentHeightConstant - (kContentTop - G::kHandleStripHeight);
        m_contentView->setGeometry(0, int(kContentTop), w, std::max(0, int(std::lround(ch))));
    }
    // The shade draws the sheet's top shadow, so it needs the sheet's top edge.
    m_dimView->setSheetTop(int(std::lround(m_offset)));
}

void BottomSheetView::updateDim(double y) {
    // Without offsets there is no reference point for the shade.
    if (m_targetOffsets.isEmpty()) return;
    // Moving up with the shade already full changes nothing, so the alpha is left as it is.
    if (y <= m_offset && m_dimView->alpha() >= 1.0) return;
    m_dimView->setAlpha(G::dimAlpha(y, containerHeight(), m_targetOffsets.first()));
}

void BottomSheetView::onFrame(const QPointF& point) {
    // The shade is updated before the move because updateDim compares the new y with the old
    // offset.
    updateDim(point.y());
    setOffset(point.y());
    Q_EMIT moved(point);
}

void BottomSheetView::animateTo(double y, const QPointF& velocity) {
    // The current index follows only when y is exactly one of the resting offsets; a spring to any
    // other offset leaves it as it was.
    const auto index = m_targetOffsets.indexOf(y);
    if (index >= 0) m_currentTargetOffsetIndex = int(index);
    // The spring starts from where the sheet is now, even mid-flight, so a new target redirects
    // the motion instead of making the sheet jump.
    m_spring.aim(QPointF(0, m_offset), QPointF(0, y), velocity);
    m_spring.startAnimation();
}

void BottomSheetView::reset() {
    if (!m_container) return;
    // Offsets are recomputed for the current container before the regions, which read them.
    layoutContent();
    buildTargets();
    // An index past the new offsets, as after reload with fewer heights, leaves the sheet where it
    // is.
    if (m_currentTargetOffsetIndex >= 0 && m_currentTargetOffsetIndex < m_targetOffsets.size())
        animateTo(m_targetOffsets[m_currentTargetOffsetIndex]);
}

void BottomSheetView::reload(const QList<double>& contentHeights, std::optional<int> targetIndex) {
    m_parameters.contentHeights = contentHeights.isEmpty() ? QList<double>{G::kFitContent} : contentHeights;
    // A given index is taken as is; reset() ignores it when it falls outside the offsets.
    if (targetIndex) m_currentTargetOffsetIndex = *targetIndex;
    reset();
}

void BottomSheetView::animateOut(const QPointF& velocity, std::function<void(bool)> completion) {
    // This replaces the presenting completion, so neither it nor animationCompleted runs
    // afterwards; only a finished spring removes the views, and an interrupted one leaves the
    // sheet up and still reports false to `completion`.
    m_spring.setCompletion([this, completion = std::move(completion)](bool finished) {
        if (finished) {
            hide();
            m_dimView->hide();
            m_dimView->deleteLater();
            deleteLater();
        }
        if (completion) completion(finished);
    });
    // The target puts the sheet's top on the container's bottom edge.
    m_spring.aim(QPointF(0, m_offset), QPointF(0, containerHeight()), velocity);
    m_spring.startAnimation();
}

bool BottomSheetView::isDimViewHidden() const { return m_dimView->isHidden(); }

void BottomSheetView::setDimViewHidden(bool hidden) { m_dimView->setVisible(!hidden); }

void BottomSheetView::setDismissible(bool dismissible) {
    if (m_dismissible == dismissible) return;
    m_dismissible = dismissible;
    // Regions need the container height, so without a container they wait for present().
    if (m_container) buildTargets();
}

void BottomSheetView::handleTap() {
    // Taps on the handle or the shade are dropped when the sheet is not dismissible.
    if (m_dismissible) Q_EMIT dismissalRequested(DismissAction::tap());
}

void BottomSheetView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor window = palette().color(QPalette::Window);
    // A dark window palette (lightness under 128) picks a dark fill, otherwise white; content that
    // fills its own background lends its colour instead.
    QColor background = window.lightness() < 128 ? QColor(27, 27, 36) : QColor(Qt::white);
    if (m_contentView && m_contentView->autoFillBackground())
        background = m_contentView->palette().color(m_contentView->backgroundRole());
    // Round the top corners only: a rounded rectangle taller than the sheet.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width(), height() + kCornerRadius), kCornerRadius, kCornerRadius);
    p.setClipPath(shape);
    p.fillRect(rect(), background);
    // The handle strip is painted last, over the background.
    p.fillRect(QRectF(0, 0, width(), G::kHandleStripHeight), m_parameters.handleBackground.color);
}

void BottomSheetView::mousePressEvent(QMouseEvent* event) {
    // Only left presses on a presented sheet start a drag; ignored presses go on to the parent.
    if (!m_container || event->button() != Qt::LeftButton) return event->ignore();
    // With draggableHeight set, only presses within that distance below the handle strip grab the
    // sheet: for 40, a press lower than 40 past the strip passes on.
    if (m_parameters.draggableHeight &&
        event->position().y() > *m_parameters.draggableHeight + G::kHandleStripHeight)
        return event->ignore();
    // The drag is measured from the offset at the press and in global coordinates, so the sheet
    // moving under the pointer does not feed back into it.
    m_initialOffset = m_offset;
    m_pressGlobalY = event->globalPosition().y();
    m_velocityTracker.reset();
    m_velocityTracker.add(qint64(event->timestamp()), event->globalPosition());
    // Pausing freezes the spring where it is, so a press catches a moving sheet.
    if (m_spring.isRunning()) m_spring.pauseAnimation();
    watchWindow();
    event->accept();
}

void BottomSheetView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressGlobalY) return event->ignore();
    // A left button that is no longer down means the release went unseen, so the press is dropped
    // and the sheet springs back.
    if (!(event->buttons() & Qt::LeftButton)) {
        dropPress();
        return event->ignore();
    }
    m_velocityTracker.add(qint64(event->timestamp()), event->globalPosition());
    dragTo(event->globalPosition().y());
}

void BottomSheetView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressGlobalY) return event->ignore();
    m_velocityTracker.add(qint64(event->timestamp()), event->globalPosition());
    endDrag(event->globalPosition().y());
}

void BottomSheetView::dragTo(double globalY) {
    // The finger offset is the start offset plus the pointer's travel: started at 300, pressed at
    // global y 500 and now at 560, f = 360.
    const double f = *m_initialOffset + globalY - *m_pressGlobalY;
    // When no region holds f, the sheet stays put for this move.
    const TranslationTarget* target = G::targetFor(m_targets, f);
    if (!target) return;
    updateDim(f);
    // The region maps f: exactly inside a resting band, damped or pinned past the outermost
    // heights.
    setOffset(target->translate(f));
}

void BottomSheetView::watchWindow() {
    QWindow* w = window()->windowHandle();
    // The same window is not watched twice; a different one replaces the old filter.
    if (w == m_pressWindow) return;
    stopWatchingWindow();
    m_pressWindow = w;
    if (w) w->installEventFilter(this);
}

void BottomSheetView::stopWatchingWindow() {
    if (m_pressWindow) m_pressWindow->removeEventFilter(this);
    m_pressWindow.clear();
}

void BottomSheetView::dropPress() {
    // Only a press that was actually held springs the sheet back to its current height.
    const bool held = m_pressGlobalY.has_value();
    m_initialOffset.reset();
    m_pressGlobalY.reset();
    stopWatchingWindow();
    if (held && m_container) reset();
}

bool BottomSheetView::eventFilter(QObject* watched, QEvent* event) {
    // Only events of the watched window matter, and only while a press is held.
    if (watched != m_pressWindow || !m_pressGlobalY) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        // This filter and mouseReleaseEvent can both see one release; whichever ends the drag
        // clears the press, and the other then finds none and ignores it.
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_velocityTracker.add(qint64(mouse->timestamp()), mouse->globalPosition());
                endDrag(mouse->globalPosition().y());
            }
            break;
        }
        case QEvent::MouseButtonPress:
            // A new press: the last one ended where we could not see it.
            dropPress();
            break;
        case QEvent::MouseMove:
            // Motion without the left button shows the release was missed.
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) dropPress();
            break;
        // Losing focus or hiding the window ends any press.
        case QEvent::FocusOut:
        case QEvent::Hide:
            dropPress();
            break;
        default:
            break;
    }
    return false;  // the window still delivers the event as it would
}

void BottomSheetView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Unlike dropPress, a hidden sheet forgets the press without calling reset().
    m_initialOffset.reset();
    m_pressGlobalY.reset();
    stopWatchingWindow();
}

void BottomSheetView::endDrag(double globalY) {
    // Same offset as in dragTo; the press is cleared before acting, so a release seen twice ends
    // the drag once.
    const double f = *m_initialOffset + globalY - *m_pressGlobalY;
    m_initialOffset.reset();
    m_pressGlobalY.reset();
    stopWatchingWindow();
    const TranslationTarget* target = G::targetFor(m_targets, f);
    // A release outside every region springs back to the current height.
    if (!target) return reset();
    // The region scales the pointer's velocity, for example damping it past a rubber-band bound.
    const QPointF velocity = target->nextVelocity(m_velocityTracker.velocity(), f);
    // Released in the bottom region of a dismissible sheet, the drag becomes a request instead;
    // the spring is not restarted, so the sheet stays where the pointer left it until a listener
    // acts.
    if (target->isBottomTarget() && m_dismissible) {
        Q_EMIT dismissalRequested(DismissAction::drag(velocity));
        return;
    }
    // Otherwise the sheet springs to the region's resting offset, and the regions are rebuilt
    // around the new current index.
    animateTo(target->targetOffset(), velocity);
    buildTargets();
}

}  // namespace copybook::ui
