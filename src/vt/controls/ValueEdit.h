#pragma once
// The small framed text box where a value is typed (a pot's value). It paints its own rounded
// frame and takes its colours from the palette instead of a style sheet: a style sheet on a
// widget gives it a style object and rule caches of its own, and a show has hundreds of these.
#include <QColor>
#include <QLineEdit>

namespace Vt::Controls
{

class ValueEdit : public QLineEdit
{
    Q_OBJECT

public:
    struct Colours
    {
        QColor background;
        QColor text;
        QColor border;
        QColor accent; // the frame while focused, and the selection
        QColor disabledText;
    };

    explicit ValueEdit(QWidget* parent = nullptr);

    void SetColours(const Colours& colours);
    const Colours& CurrentColours() const { return m_colours; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colours m_colours;
};

} // namespace Vt::Controls
