#pragma once
// The captioned frame around every function of a device panel: a header row "topRow" with
// the caption in column 0 and the header buttons in column 1, and the content below.
#include <QBrush>
#include <QList>
#include <QMargins>
#include <QVariant>
#include <QWidget>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Vt::Controls
{

class ControlPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QBrush CaptionBrush READ CaptionBrush WRITE SetCaptionBrush)
    Q_PROPERTY(double MinCaptionHeight READ MinCaptionHeight WRITE SetMinCaptionHeight)
    Q_PROPERTY(QBrush HeaderBorderBrush READ HeaderBorderBrush WRITE SetHeaderBorderBrush)
    Q_PROPERTY(QMargins HeaderMargin READ HeaderMargin WRITE SetHeaderMargin)

public:
    // Makes the widget that shows a caption object; without one the caption shows as text.
    using CaptionTemplate = std::function<QWidget*(const QVariant& caption, QWidget* parent)>;

    explicit ControlPanel(QWidget* parent = nullptr);

    void AddButton(QWidget* button);
    QList<QWidget*> Buttons() const;

    // The frame's content; a new one replaces (and deletes) the old.
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_content; }

    const CaptionTemplate& GetCaptionTemplate() const { return m_captionTemplate; }
    void SetCaptionTemplate(CaptionTemplate captionTemplate);
    QVariant Caption() const { return m_caption; }
    void SetCaption(const QVariant& caption);
    QBrush CaptionBrush() const { return m_captionBrush; }
    void SetCaptionBrush(const QBrush& brush);
    double MinCaptionHeight() const { return m_minCaptionHeight; }
    void SetMinCaptionHeight(double height);
    // The least width of the header row: the panel is never narrower, nor narrower than its
    // content needs.
    void SetMinCaptionWidth(int width);
    QBrush HeaderBorderBrush() const { return m_headerBorderBrush; }
    void SetHeaderBorderBrush(const QBrush& brush);
    QMargins HeaderMargin() const { return m_headerMargin; }
    void SetHeaderMargin(const QMargins& margin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateCaption();

    QWidget* m_topRow;
    QGridLayout* m_topRowLayout;
    QWidget* m_buttonPanel;
    QHBoxLayout* m_buttonLayout;
    QVBoxLayout* m_layout;
    QWidget* m_captionView = nullptr;
    QWidget* m_content = nullptr;

    CaptionTemplate m_captionTemplate;
    QVariant m_caption;
    QBrush m_captionBrush;
    double m_minCaptionHeight = 0.0;
    QBrush m_headerBorderBrush;
    QMargins m_headerMargin;
};

} // namespace Vt::Controls
