#pragma once
// A side pane beside a content area. The pane is a narrow strip when closed and wide when open;
// in the compact inline mode the open pane takes room beside the content, in the compact
// overlay mode it opens over the content.
#include <QPointer>
#include <QWidget>

#include <functional>

namespace Vt::DevicesControl::Views
{

class SplitView : public QWidget
{
public:
    enum class DisplayMode
    {
        CompactInline,
        CompactOverlay,
    };

    static constexpr int cCompactPaneLength = 48;
    static constexpr int cOpenPaneLength = 300;

    explicit SplitView(QWidget* parent = nullptr);

    // Each replaces (and deletes) the former one.
    void SetPane(QWidget* pane);
    void SetContent(QWidget* content);
    QWidget* Pane() const { return m_pane; }
    QWidget* Content() const { return m_content; }

    bool IsPaneOpen() const { return m_isPaneOpen; }
    // Opening calls the opening handler first, closing the closing handler.
    void SetIsPaneOpen(bool isOpen);
    DisplayMode Mode() const { return m_displayMode; }
    void SetDisplayMode(DisplayMode mode);

    void SetOnPaneOpening(std::function<void()> handler) { m_onPaneOpening = std::move(handler); }
    void SetOnPaneClosing(std::function<void()> handler) { m_onPaneClosing = std::move(handler); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_content;
    bool m_isPaneOpen = false;
    DisplayMode m_displayMode = DisplayMode::CompactOverlay;
    std::function<void()> m_onPaneOpening;
    std::function<void()> m_onPaneClosing;
};

} // namespace Vt::DevicesControl::Views
