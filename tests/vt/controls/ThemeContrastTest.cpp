// The dark theme's contrasts: its texts, lines and marks against every surface it draws them
// on, and the check box and radio button as the theme's style draws them, ticked and not.
#include "support/Grab.h"
#include "vt/controls/Contrast.h"
#include "vt/controls/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Vt::Controls::Theme;
using Vt::Controls::Testing::Contrast;
using Vt::Controls::Testing::StrongestContrast;

// The least contrast asked of letters, and the lower one asked of outlines, marks and accents.
constexpr double cText = 4.5;
constexpr double cLine = 3.0;

TEST(ThemeContrast, TextsLinesAndMarksStandOutFromEverySurface)
{
    const Theme& theme = Theme::Application();
    // Each of the 8 entries is compared with each of the 4 surfaces below, 32 pairs in all, so a
    // brush added here is checked on every surface at once. The message names the pair, since the
    // loop goes on after a failure.
    const struct
    {
        const char* key;
        double minimum;
    } shown[] = {
        {"brushTextNormal", cText}, {"brushTextDim", cText},   {"brushTextAlive", cText},
        {"brushTextDead", cText},   {"brushTextFault", cText}, {"brushControlOutline", cLine},
        {"brushAccent", cLine},     {"brushLightGray", cLine},
    };
    for (const char* surface : {"brushWindow", "brushPanel", "brushPanelHeader", "brushEditBackground"})
        for (const auto& s : shown)
            EXPECT_GE(
                Contrast(theme.Color(QString::fromLatin1(s.key)), theme.Color(QString::fromLatin1(surface))),
                s.minimum)
                << s.key << " on " << surface;

    // The plain Qt widgets' palette.
    const QPalette p = theme.Palette();
    // Highlight appears in both columns: as the ground under selected text, where the text needs
    // the higher minimum, and as a shape on the base colour, where the lower one is enough.
    const struct
    {
        QPalette::ColorRole shown;
        QPalette::ColorRole on;
        double minimum;
    } pairs[] = {
        {QPalette::WindowText, QPalette::Window, cText},
        {QPalette::Text, QPalette::Base, cText},
        {QPalette::PlaceholderText, QPalette::Base, cText},
        {QPalette::ButtonText, QPalette::Button, cText},
        {QPalette::HighlightedText, QPalette::Highlight, cText},
        {QPalette::Highlight, QPalette::Base, cLine},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(Contrast(p.color(pair.shown), p.color(pair.on)), pair.minimum)
            << pair.shown << " on " << pair.on;
}

// The application's style and palette are the theme's for the test, and as they were after it.
class ThemePicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both have to be read before the theme is applied, which replaces them. The style is kept
        // by name and not by pointer, because QApplication deletes the old style object when
        // another is set.
        m_styleName = QApplication::style()->name();
        m_palette = QApplication::palette();
        Theme::Application().ApplyTo(*qApp);
    }
    void TearDown() override
    {
        QApplication::setStyle(m_styleName);
        // The palette goes back after the style, so that it holds whatever the change of style did
        // to the palette.
        QApplication::setPalette(m_palette);
    }

    QString m_styleName;
    QPalette m_palette;
};

// Turns a rectangle in widget units into picture pixels. It scales the size and not the right
// edge, because QRect's right() is left plus width minus one: left 3 and width 16 at scale 2 give
// 6 and 32, so the right edge is 37, while doubling the old right edge of 18 would give 36 and
// lose a column.
QRect Scaled(const QRect& r, qreal scale)
{
    return {QPoint(qRound(r.left() * scale), qRound(r.top() * scale)),
            QSize(qRound(r.width() * scale), qRound(r.height() * scale))};
}

TEST_F(ThemePicturesTest, CheckBoxesAndRadioButtonsStandOutTickedAndUnticked)
{
    const Theme& theme = Theme::Application();
    const QColor panel = theme.Color(QStringLiteral("brushPanel"));
    const QColor fill = theme.Palette().color(QPalette::Base);
    // Two kinds of button, ticked or not, at two scales make 8 pictures, each from a fresh widget
    // so that nothing carries over.
    for (const bool radio : {false, true})
        for (const bool ticked : {false, true})
            for (const qreal scale : {1.0, 2.0})
            {
                QWidget surface;
                QPalette palette = surface.palette();
                // The pane behind the button must have exactly the panel colour, since the
                // contrasts of the outline and the text are measured from it.
                palette.setColor(QPalette::Window, panel);
                surface.setPalette(palette);
                surface.setAutoFillBackground(true);
                auto* layout = new QHBoxLayout(&surface);
                layout->setContentsMargins(8, 8, 8, 8);
                // The cast gives both branches a common type; a QRadioButton pointer and a
                // QCheckBox pointer have none that the conditional operator would find by itself.
                QAbstractButton* button =
                    radio ? static_cast<QAbstractButton*>(new QRadioButton(QStringLiteral("By name")))
                          : new QCheckBox(QStringLiteral("Demo devices"));
                layout->addWidget(button);
                button->setChecked(ticked);
                // The size hint is taken once the button is in the layout, so it covers the button
                // and the 8 pixel margins.
                surface.resize(surface.sizeHint());
                const QString name = QStringLiteral("theme-%1-%2")
                                         .arg(radio ? "radio" : "check", ticked ? "ticked" : "unticked");
                const QImage picture = TestSupport::GrabAt(surface, scale, name);

                QStyleOptionButton option;
                option.initFrom(button);
                const auto indicatorElement =
                    radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
                const auto contentsElement =
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
                // The style answers in the button's own coordinates. The button's position is
                // added before scaling because it is in widget units too: an indicator at 0 in a
                // button at 8 lands on pixel 16 at scale 2, not on 8.
                const QRect indicator = Scaled(button->style()
                                                   ->subElementRect(indicatorElement, &option, button)
                                                   .translated(button->pos()),
                                               scale);
                const QRect contents = Scaled(button->style()
                                                  ->subElementRect(contentsElement, &option, button)
                                                  .translated(button->pos()),
                                              scale);
                // The cast to int makes the label end in "2x"; std::to_string of the plain scale
                // would write "2.000000x".
                const std::string what =
                    name.toStdString() + "@" + std::to_string(static_cast<int>(scale)) + "x";

                // The outline against the pane, the mark against the box's own fill.
                EXPECT_GE(StrongestContrast(picture, panel, indicator), cLine) << what;
                // Cuts 3 widget units off each side, which is 6 pixels at scale 2, to keep the
                // outline out of the measurement. Otherwise the outline could pass for a tick, and
                // an empty box would seem to have one.
                const int inset = qRound(3 * scale);
                const QRect inside = indicator.adjusted(inset, inset, -inset, -inset);
                if (ticked)
                    EXPECT_GE(StrongestContrast(picture, fill, inside), cLine) << what;
                else
                    EXPECT_LT(StrongestContrast(picture, fill, inside), 1.5) << what << ": an empty box";
                // The strongest contrast in this area comes from the label's letters, so the
                // minimum for text applies.
                EXPECT_GE(StrongestContrast(picture, panel, contents), cText) << what;
            }
}

// An empty, unfocused text box shows by its frame, the plain one and the panels' compact one.
TEST_F(ThemePicturesTest, AnEmptyTextBoxStandsOut)
{
    const Theme& theme = Theme::Application();
    const QColor panel = theme.Color(QStringLiteral("brushPanel"));
    for (const bool compact : {false, true})
        for (const qreal scale : {1.0, 2.0})
        {
            QWidget surface;
            QPalette palette = surface.palette();
            palette.setColor(QPalette::Window, panel);
            surface.setPalette(palette);
            surface.setAutoFillBackground(true);
            auto* layout = new QHBoxLayout(&surface);
            layout->setContentsMargins(8, 8, 8, 8);
            auto* box = new QLineEdit;
            // The style is applied before the size hint is read below, so the compact box is
            // pictured at its own height.
            if (compact)
                theme.Style(QStringLiteral("textBoxCompactStyle")).ApplyTo(*box);
            layout->addWidget(box);
            // Only the width is fixed; the height follows the hint, so the layout need not stretch
            // the box.
            surface.resize(160, surface.sizeHint().height());
            const QString name =
                compact ? QStringLiteral("theme-textbox-compact") : QStringLiteral("theme-textbox");
            const QImage picture = TestSupport::GrabAt(surface, scale, name);
            // No text is set, so whatever stands out in this rectangle belongs to the box itself.
            // Its geometry is already relative to the surface and needs only scaling, unlike the
            // indicators above.
            EXPECT_GE(StrongestContrast(picture, panel, Scaled(box->geometry(), scale)), cLine)
                << name.toStdString() << "@" << scale;
        }
}

} // namespace
