#pragma once
// What a control cluster of the family's settings pages shares: its number within its voice
// and its label, announced when the device reports a new one. UI thread.
#include "vt/lib/Notifier.h"

#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Impl
{

template <typename TInterface>
class ControlClusterVmBase : public Vt::Lib::Notifier, public virtual TInterface
{
public:
    static constexpr const char* cLabelProperty = "Label";

    ControlClusterVmBase(const ControlClusterVmBase&) = delete;
    ControlClusterVmBase& operator=(const ControlClusterVmBase&) = delete;

    const std::string& Label() const override { return m_label; }
    void StoreLabel(const std::string& text) { SetAndNotify(m_label, text, cLabelProperty); }
    std::uint32_t MixControlNum() const { return m_mixControlNum; }

protected:
    explicit ControlClusterVmBase(std::uint32_t mixControlNum) : m_mixControlNum(mixControlNum) {}

private:
    std::uint32_t m_mixControlNum;
    std::string m_label;
};

} // namespace Devices::SolvaneCommon::ViewModels::Impl
