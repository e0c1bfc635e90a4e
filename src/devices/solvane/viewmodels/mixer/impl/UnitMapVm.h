#pragma once
// The Solvane's unit map: the family's pot and button, and the lit rear-panel sockets of the
// highlighted input (inputs 0 and 1 share socket 0; every Dante input lights socket 10) and of
// the current bus (outputs 0 to 7 in pairs on sockets 0 to 3; every Dante bus lights socket 9).
// A change of lit socket raises "Inputs" or "Outputs". UI thread.
#include "devices/solvane/viewmodels/mixer/IUnitMapVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/UnitMapVm.h"

#include <array>

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

class UnitMapVm final : public SolvaneCommon::ViewModels::Mixer::Impl::UnitMapVm,
                        public virtual Mixer::IUnitMapVm
{
public:
    static constexpr std::uint32_t cNumInputSockets = 11;
    static constexpr std::uint32_t cNumOutputSockets = 10;
    // No socket lit.
    static constexpr std::uint32_t cNone = 0xFFFFFFFFu;

    UnitMapVm();

    const std::vector<bool>& Inputs() const override { return m_inputs; }
    const std::vector<bool>& Outputs() const override { return m_outputs; }
    const Vt::Lib::Event<>& OnUsageChanged() const override { return m_onUsageChanged; }

    // A mixer input number, or cNone.
    void SetSelectedInputIndex(std::uint32_t input);
    // A bus number.
    void SetSelectedOutputIndex(std::uint32_t bus);

private:
    static constexpr std::array<std::uint32_t, 11> cInputSockets{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<std::uint32_t, 13> cOutputSockets{0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8};

    std::vector<bool> m_inputs = std::vector<bool>(cNumInputSockets, false);
    std::uint32_t m_selectedInputIndex = cNone;
    std::vector<bool> m_outputs = std::vector<bool>(cNumOutputSockets, false);
    std::uint32_t m_selectedOutputIndex = cNone;
    Vt::Lib::Event<> m_onUsageChanged;
};

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
