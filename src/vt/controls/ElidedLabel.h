#pragma once
// A one-line label for text that comes from outside (device, host and channel names): shown
// as plain text, whatever markup it holds, and drawn cut with an ellipsis where it does not
// fit, with the whole text as the tool tip then. text() is always the whole text.
#include <QLabel>
#include <QString>

namespace Vt::Controls
{

class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    // What is drawn: the text, or its start and an ellipsis.
    QString ShownText() const;
    bool IsElided() const { return ShownText() != text(); }

    // As wide as the whole text, and able to shrink to an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int TextWidth() const;
    int WidthFor(const QString& text) const;
    void UpdateToolTip();
};

} // namespace Vt::Controls
