/*
 * Builds the device views' theme once, on the first call of Theme, and hands out the same object
 * from then on. The application's theme is passed in as the parent, then the brushes are set under
 * fixed keys, and last a loop adds the path data of the shapes from ShapeFactory. Views find
 * entries by key text alone, so a renamed key must change at its users too.
 */
#include "vt/device/views/DeviceResources.h"

#include "vt/device/views/ShapeFactory.h"

#include <QBrush>
#include <QColor>

namespace Vt::Device
{

const Controls::Theme& DeviceResources::Theme()
{
    // A function-local static: the lambda runs once even if several threads call first, and the
    // returned reference stays valid until program exit.
    static const Controls::Theme s_theme = []
    {
        Controls::Theme theme(&Controls::Theme::Application());
        // Strip headers: inputs green, buses amber, outputs blue; monitors use the text colour.
        theme.Set(QStringLiteral("brushInput"), QVariant::fromValue(QBrush(QColor(0x5c, 0xc8, 0x6e))));
        theme.Set(QStringLiteral("brushBus"), QVariant::fromValue(QBrush(QColor(0xf0, 0xa4, 0x3a))));
        theme.Set(QStringLiteral("brushOutput"), QVariant::fromValue(QBrush(QColor(0x4f, 0xa8, 0xf5))));
        // The mixer's unit map: lit sockets, and the pots and buttons in use or driving the
        // highlighted strip.
        theme.Set(QStringLiteral("brushInputUnselected"),
                  QVariant::fromValue(QBrush(QColor(0xf4, 0xf5, 0xf6))));
        theme.Set(QStringLiteral("brushInputSelected"),
                  QVariant::fromValue(QBrush(QColor(0x2e, 0xa0, 0x43))));
        theme.Set(QStringLiteral("brushOutputSelected"),
                  QVariant::fromValue(QBrush(QColor(0x1f, 0x78, 0xd1))));
        theme.Set(QStringLiteral("brushMixControlUsed"),
                  QVariant::fromValue(QBrush(QColor(0x8a, 0x90, 0x98))));
        theme.Set(QStringLiteral("brushMixControlSelected"),
                  QVariant::fromValue(QBrush(QColor(0xf5, 0xd0, 0x2a))));
        theme.Set(QStringLiteral("brushMixControlSelectedStroke"),
                  QVariant::fromValue(QBrush(QColor(0xd8, 0x43, 0x15))));
        // The device panel's frame: bright while the device identifies itself.
        theme.Set(QStringLiteral("brushIdentify"), QVariant::fromValue(QBrush(QColor(0xff, 0xb0, 0x2e))));
        theme.Set(QStringLiteral("brushNonIdentify"), QVariant::fromValue(QBrush(QColor(0x33, 0x37, 0x3d))));
        // _numShapes is the end marker, not a shape. The ids must run from 0 without gaps, as each
        // number below the marker is cast to an id and looked up.
        for (int i = 0; i < static_cast<int>(ShapeId::_numShapes); ++i)
        {
            const auto id = static_cast<ShapeId>(i);
            const std::string_view key = ShapeFactory::Key(id);
            const std::string_view data = ShapeFactory::PathData(id);
            // A string_view need not end in a null character, so the length is passed along. The
            // entry is the path's text, not a finished geometry.
            theme.Set(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
                      QString::fromLatin1(data.data(), static_cast<qsizetype>(data.size())));
        }
        return theme;
    }();
    return s_theme;
}

} // namespace Vt::Device
