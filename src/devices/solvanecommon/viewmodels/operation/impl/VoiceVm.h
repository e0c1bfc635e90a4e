#pragma once
// One voice of a mixer's operation page: its front input as the status last reported it, and
// its control clusters over the device's pots and buttons (cluster i of voice v drives list
// entry i + v x clusters per voice + 1; entry 0 is no controller). The public setters are the
// user's: each sends its command once, and only for a value other than the shown one. The Store
// setters are the status's: they keep the value and raise its property only on a change. UI
// thread only.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IDeviceState.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"
#include "devices/solvanecommon/viewmodels/operation/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/operation/impl/ControlClusterVm.h"
#include "vt/device/models/IStatusReceiver.h"
#include "vt/device/types/LockState.h"
#include "vt/lib/Notifier.h"

#include <array>
#include <memory>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

class VoiceVm : public Vt::Lib::Notifier, public virtual IVoiceVm
{
public:
    using FormatterPtr = std::shared_ptr<const Vt::Common::ValueFormatter>;

    // The gain formatters by input mode: none for the reserved mode, then line, microphone and
    // phantom-powered microphone (0.5 dB a step from the mode's lowest gain).
    static const std::array<FormatterPtr, 4>& PotFormatters();

    // Everything but the voice number outlives the voice (the device and its display options).
    VoiceVm(std::uint32_t voiceNumber, Models::ICommandSender& commandSender,
            Vt::Device::Models::IStatusReceiver& statusReceiver, Models::IDeviceState& deviceState,
            const SolvaneCommon::DeviceParams& deviceParams, IDisplayOptionsVm& displayOptionsVm,
            std::shared_ptr<const Vt::Common::PotParams> potParams);
    ~VoiceVm() override;

    bool IsAlive() const override { return m_isAlive; }
    std::uint32_t Index() const override { return m_voiceNumber; }
    const std::string& Label() const override { return m_label; }
    std::int32_t GainIndex() const override { return m_gainIndex; }
    const FormatterPtr& PotFormatter() const override;
    Vt::Device::Types::AnalogueInputMode AnalogueInputMode() const override { return m_analogueInputMode; }
    void SetAnalogueInputMode(Vt::Device::Types::AnalogueInputMode mode) override;
    bool CompressorEnabledInLineMode() const override { return m_compressorEnabledInLineMode; }
    void SetCompressorEnabledInLineMode(bool enabled) override;
    bool CompressorSlow() const override { return m_compressorSlow; }
    void SetCompressorSlow(bool isSlow) override;
    bool InputModeLocked() const override;
    void SetInputModeLocked(bool locked) override;
    bool InputGainLocked() const override;
    void SetInputGainLocked(bool locked) override;
    std::uint32_t MeterIndex() const override { return m_voiceNumber; }
    bool IsMicPanelOpen() const override { return m_displayOptionsVm.IsMicPanelOpen(m_voiceNumber); }
    std::span<IControlClusterVm* const> ControlClusterVms() const override { return m_clusterFaces; }
    void RefreshStatus() override { m_statusReceiver.InvalidateCache(); }
    void SendGainIndex(std::int32_t gainIndex) override;
    void SendLabel(std::uint32_t mixControlNum, const std::string& text) override;
    Vt::Lib::Task<bool> SetMicPanelOpen(bool isOpen) override;

    // The status's values.
    void StoreAnalogueInputMode(Vt::Device::Types::AnalogueInputMode mode);
    void StoreGainIndex(std::int32_t gainIndex);
    void StoreCompressorEnabledInLineMode(bool enabled);
    void StoreCompressorSlow(bool isSlow);
    void StoreInputModeLocked(bool locked);
    void StoreInputGainLocked(bool locked);
    // Raised at every call, changed or not.
    void StoreIsAlive(bool isAlive);
    // For models that report the gain of each input mode.
    void UpdateInputGains(std::int32_t gainLine, std::int32_t gainMic, std::int32_t gainPhantom);
    void UpdateInputMode(Vt::Device::Types::AnalogueInputMode mode);
    void UpdateInputGainForCurrentMode();
    void UpdateLabel(std::uint32_t mixNumber, std::string text);

    std::span<const std::unique_ptr<ControlClusterVm>> Clusters() const { return m_clusters; }
    void OnViewLoaded();
    void OnViewUnloaded();

protected:
    std::uint32_t VoiceNumber() const { return m_voiceNumber; }

private:
    std::int32_t StoredGainOfMode() const;

    Models::ICommandSender& m_commandSender;
    Vt::Device::Models::IStatusReceiver& m_statusReceiver;
    std::uint32_t m_voiceNumber;
    const SolvaneCommon::DeviceParams& m_deviceParams;
    IDisplayOptionsVm& m_displayOptionsVm;
    std::string m_label;
    bool m_isAlive = false;
    std::vector<std::unique_ptr<ControlClusterVm>> m_clusters;
    std::vector<IControlClusterVm*> m_clusterFaces;
    Vt::Device::Types::AnalogueInputMode m_analogueInputMode = Vt::Device::Types::AnalogueInputMode::Line;
    bool m_compressorEnabledInLineMode = false;
    bool m_compressorSlow = false;
    Vt::Device::Types::LockState m_inputModeLock = Vt::Device::Types::LockState::Unlocked;
    Vt::Device::Types::LockState m_inputGainLock = Vt::Device::Types::LockState::Unlocked;
    std::int32_t m_gainIndex = 0;
    std::int32_t m_gainLine = 0;
    std::int32_t m_gainMic = 0;
    std::int32_t m_gainPhantom = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
