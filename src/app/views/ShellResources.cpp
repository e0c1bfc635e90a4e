/*
 * Seeds the theme with the title bar's colours, storing each as a plain colour and as the brush
 * that AppTitleBar looks up by name.
 */
#include "app/views/ShellResources.h"

#include "vt/controls/Theme.h"

#include <QBrush>
#include <QColor>

namespace ToberController::Views
{

namespace
{

void AddColour(Vt::Controls::Theme& theme, const char* colourKey, const char* brushKey, const QColor& colour)
{
    const QString colourName = QString::fromLatin1(colourKey);
    const QString brushName = QString::fromLatin1(brushKey);
    // Colour and brush are checked separately, so an entry already present is kept. A missing
    // brush is made from the colour passed in, not from the one stored.
    if (!theme.Contains(colourName))
        theme.Set(colourName, QVariant::fromValue(colour));
    if (!theme.Contains(brushName))
        theme.Set(brushName, QVariant::fromValue(QBrush(colour)));
}

} // namespace

void ShellResources::AddTo(Vt::Controls::Theme& theme)
{
    AddColour(theme, "activeTitleBarBackgroundColour", "activeTitleBarBackground", QColor(0x16, 0x2a, 0x40));
    AddColour(theme, "inactiveTitleBarBackgroundColour", "inactiveTitleBarBackground",
              QColor(0x22, 0x24, 0x28));
}

} // namespace ToberController::Views
