#pragma once
// The drawing contexts one kind of meter shares out (one per style and device pixel ratio),
// and the images they paint into. The contexts are kept until the meter scale changes; then
// every one is forgotten, invalidated and disposed in order, and the meters acquire new ones.
#include "vt/controls/core/Meters.h"
#include "vt/lib/Event.h"

#include <QImage>
#include <QSizeF>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Vt::Controls
{

template <typename Context> class MeterContexts
{
public:
    // Follows the meter scale from now on; a second call changes nothing.
    void Follow()
    {
        if (!m_scale.IsSubscribed())
            m_scale = Meters::OnChanged().Subscribe([this] { DropAll(); });
    }

    // The first context that matches, or a new one made and kept; follows the scale.
    template <typename Match, typename Make>
    std::shared_ptr<Context> Acquire(const Match& match, const Make& make)
    {
        Follow();
        for (const auto& context : m_contexts)
            if (match(*context))
                return context;
        auto context = make();
        m_contexts.push_back(context);
        return context;
    }

    void DropAll()
    {
        auto old = std::exchange(m_contexts, {});
        for (const auto& context : old)
        {
            context->Invalidate();
            context->Dispose();
        }
    }

    std::size_t Size() const { return m_contexts.size(); }

private:
    std::vector<std::shared_ptr<Context>> m_contexts;
    Vt::Lib::Subscription m_scale;
};

// A transparent image of the size (device-independent pixels) at the device pixel ratio.
inline std::shared_ptr<QImage> NewMeterImage(QSizeF size, qreal scale)
{
    auto image = std::make_shared<QImage>(static_cast<int>(std::ceil(size.width() * scale)),
                                          static_cast<int>(std::ceil(size.height() * scale)),
                                          QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(scale);
    image->fill(Qt::transparent);
    return image;
}

} // namespace Vt::Controls
