#pragma once
// The size record of one mixer-family device: its voices, control clusters per voice and matrix
// mixer, with the family's numbering. Control clusters count voice after voice from 0; matrix
// nodes input-fastest, bus after bus. Both are plain arithmetic, unchecked.
#include "vt/device/models/DeviceInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon
{

class DeviceParams
{
public:
    DeviceParams(std::shared_ptr<const Vt::Device::Models::DeviceInfo> deviceInfo, std::uint32_t numVoices,
                 std::uint32_t numControlClustersPerVoice, std::uint32_t numMixerInputs,
                 std::uint32_t numMixerBuses, std::vector<std::string> controlClusterNames)
        : m_deviceInfo(std::move(deviceInfo)), m_numVoices(numVoices),
          m_numControlClustersPerVoice(numControlClustersPerVoice), m_numMixerInputs(numMixerInputs),
          m_numMixerBuses(numMixerBuses), m_controlClusterNames(std::move(controlClusterNames))
    {
    }

    const Vt::Device::Models::DeviceInfo& DeviceInfo() const { return *m_deviceInfo; }
    std::uint32_t NumVoices() const { return m_numVoices; }
    std::uint32_t NumControlClustersPerVoice() const { return m_numControlClustersPerVoice; }
    std::uint32_t NumControlClusters() const { return m_numVoices * m_numControlClustersPerVoice; }
    std::uint32_t NumMixerInputs() const { return m_numMixerInputs; }
    std::uint32_t NumMixerBuses() const { return m_numMixerBuses; }
    // The names printed next to the controls, by control-cluster index.
    const std::vector<std::string>& ControlClusterNames() const { return m_controlClusterNames; }

    std::uint32_t ToControlClusterIndex(std::uint32_t voice, std::uint32_t controlCluster) const
    {
        return controlCluster + voice * m_numControlClustersPerVoice;
    }
    std::uint32_t ToMixerNodeLocation(std::uint32_t inputNum, std::uint32_t busNum) const
    {
        return inputNum + busNum * m_numMixerInputs;
    }

private:
    std::shared_ptr<const Vt::Device::Models::DeviceInfo> m_deviceInfo;
    std::uint32_t m_numVoices;
    std::uint32_t m_numControlClustersPerVoice;
    std::uint32_t m_numMixerInputs;
    std::uint32_t m_numMixerBuses;
    std::vector<std::string> m_controlClusterNames;
};

} // namespace Devices::SolvaneCommon
