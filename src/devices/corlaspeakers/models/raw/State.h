/*
 * Gives typed access to one speaker record without keeping decoded copies. The inline getters
 * compute their value from the report bytes on each call, through four private routes: a byte, a
 * bit in a byte, a 32-bit word, or a flag in the flags word. Several accessors therefore view the
 * same storage, and a whole-word or whole-byte write also changes what the single-bit getters
 * return. Volume and time stamp live beside the report and have their own members.
 */
#pragma once
// One copy of a speaker's settings: the 36 bytes of its report, read and written at their
// offsets (Report.h), the volume (which the status carries, not the report) and the tick of the
// last change. A new record is all zero. Every setter compares first and returns whether it
// changed the stored value; nothing here sends anything. Callers pass channel 0-3, mix type
// 0-7, EQ slot 0-7 and priority 0-2.
#include "devices/corlaspeakers/models/raw/Report.h"

#include <cstdint>
#include <span>

namespace Devices::CorlaSpeakers::Models::Raw
{

class State
{
public:
    // Unsigned, so the difference of two stamps stays right when the tick wraps: 5 - 0xFFFFFFFB
    // gives 10.
    std::uint32_t TimeStamp() const { return m_timeStamp; }
    // Unlike the settings' setters this one stores without comparing and gives no result.
    void SetTimeStamp(std::uint32_t tick) { m_timeStamp = tick; }
    // Stamps the record with the current tick.
    void Touch();

    // A view of the record's own bytes, not a copy: it shows later changes and must not be used
    // after the record is gone.
    std::span<const std::uint8_t, Report::Size> Bytes() const { return m_report.bytes; }
    // At least 36 bytes: the first 36 become the report and the record is stamped; fewer change
    // nothing and give false.
    bool LoadFrom(std::span<const std::uint8_t> bytes);

    std::uint32_t Flags() const { return Load32(Report::FlagsOffset); }
    // Replaces all 32 flags at once. A word read earlier and written back here undoes any single
    // flag set in between.
    bool SetFlags(std::uint32_t flags) { return Store32(Report::FlagsOffset, flags); }
    std::uint32_t EqTypes() const { return Load32(Report::EqTypesOffset); }
    // Replaces the types of all eight EQ slots together; SetEqType is the way to change one.
    bool SetEqTypes(std::uint32_t word) { return Store32(Report::EqTypesOffset, word); }
    std::uint16_t Priorities() const;
    bool SetPriorities(std::uint16_t word);

    // The number of one mix, where MixEnables holds a bit for each: mix type 5 is the value 5 here
    // and the bit 0x20 there.
    std::uint8_t SelectedMix() const { return Byte(Report::SelectedMixOffset); }
    bool SetSelectedMix(std::uint8_t mix) { return SetByte(Report::SelectedMixOffset, mix); }
    // The byte is read as two's complement, so a stored 0xFE is a trim of -2. SetTrim casts the
    // other way and -2 becomes 0xFE again.
    std::int8_t GetTrim(std::uint32_t ch) const
    {
        return static_cast<std::int8_t>(Byte(Report::TrimsOffset + ch));
    }
    bool SetTrim(std::uint32_t ch, std::int8_t trim)
    {
        return SetByte(Report::TrimsOffset + ch, static_cast<std::uint8_t>(trim));
    }
    // One byte for each channel, so 255 ms is the longest delay the record can hold.
    std::uint8_t GetDelay(std::uint32_t ch) const { return Byte(Report::DelaysOffset + ch); }
    bool SetDelay(std::uint32_t ch, std::uint8_t ms) { return SetByte(Report::DelaysOffset + ch, ms); }
    std::uint8_t MixEnables() const { return Byte(Report::MixEnablesOffset); }
    // Bit n belongs to mix type n, and all eight are replaced: 0x81 enables mix types 0 and 7 and
    // disables the six between.
    bool SetMixEnables(std::uint8_t bits) { return SetByte(Report::MixEnablesOffset, bits); }
    bool GetMixEnable(std::uint32_t mixType) const { return Bit(Report::MixEnablesOffset, mixType); }
    bool SetMixEnable(std::uint32_t mixType, bool on)
    {
        return SetBit(Report::MixEnablesOffset, mixType, on);
    }
    std::uint8_t Filters() const { return Byte(Report::SpeechFilterEnablesOffset); }
    // Bit n belongs to channel n. Channels use bits 0-3, but the whole byte is handed on, upper
    // bits included.
    bool SetFilters(std::uint8_t bits) { return SetByte(Report::SpeechFilterEnablesOffset, bits); }
    bool GetFilter(std::uint32_t ch) const { return Bit(Report::SpeechFilterEnablesOffset, ch); }
    bool SetFilter(std::uint32_t ch, bool on) { return SetBit(Report::SpeechFilterEnablesOffset, ch, on); }
    // The type is kept to its four bits.
    std::uint8_t GetEqType(std::uint32_t slot) const;
    bool SetEqType(std::uint32_t slot, std::uint8_t type);
    // The channel is kept to its three bits.
    std::uint8_t GetChannelForPriority(std::uint32_t priority) const;
    bool SetChannelForPriority(std::uint32_t priority, std::uint8_t channel);

    // The getters from here to SoloMuted each pick one bit of the word that Flags returns, so they
    // follow SetFlags and LoadFrom at once.
    bool LfCut() const { return Flag(Report::LfCutPos); }
    bool SetLfCut(bool on) { return SetFlag(Report::LfCutPos, on); }
    bool PotEnable() const { return Flag(Report::PotEnablePos); }
    bool SetPotEnable(bool on) { return SetFlag(Report::PotEnablePos, on); }
    bool MixSelectionEnable() const { return Flag(Report::MixSelectionEnablePos); }
    bool SetMixSelectionEnable(bool on) { return SetFlag(Report::MixSelectionEnablePos, on); }
    bool DarkMode() const { return Flag(Report::DarkModePos); }
    bool SetDarkMode(bool on) { return SetFlag(Report::DarkModePos, on); }
    bool MenuEnable() const { return Flag(Report::MenuEnablePos); }
    bool SetMenuEnable(bool on) { return SetFlag(Report::MenuEnablePos, on); }
    bool PasswordEnable() const { return Flag(Report::PasswordEnablePos); }
    bool SetPasswordEnable(bool on) { return SetFlag(Report::PasswordEnablePos, on); }
    bool PhaseInvert() const { return Flag(Report::PhaseInvertPos); }
    bool SetPhaseInvert(bool on) { return SetFlag(Report::PhaseInvertPos, on); }
    bool SoloMuteable() const { return Flag(Report::SoloMuteablePos); }
    bool SetSoloMuteable(bool on) { return SetFlag(Report::SoloMuteablePos, on); }
    bool SoloMuted() const { return Flag(Report::SoloMutedPos); }
    bool SetSoloMuted(bool on) { return SetFlag(Report::SoloMutedPos, on); }

    // The settings from here to SpeakerGroup are plain bytes. These accessors apply no range of
    // their own, so a caller must limit the value first.
    std::uint8_t SoloDim() const { return Byte(Report::SoloDimOffset); }
    bool SetSoloDim(std::uint8_t v) { return SetByte(Report::SoloDimOffset, v); }
    std::uint8_t MinSolo() const { return Byte(Report::MinSoloOffset); }
    bool SetMinSolo(std::uint8_t v) { return SetByte(Report::MinSoloOffset, v); }
    std::uint8_t Password() const { return Byte(Report::PasswordOffset); }
    bool SetPassword(std::uint8_t v) { return SetByte(Report::PasswordOffset, v); }
    std::uint8_t MeterMode() const { return Byte(Report::MeterModeOffset); }
    bool SetMeterMode(std::uint8_t v) { return SetByte(Report::MeterModeOffset, v); }
    std::uint8_t VolumeBoost() const { return Byte(Report::VolumeBoostOffset); }
    bool SetVolumeBoost(std::uint8_t v) { return SetByte(Report::VolumeBoostOffset, v); }
    std::uint8_t VolumeLimit() const { return Byte(Report::VolumeLimitOffset); }
    bool SetVolumeLimit(std::uint8_t v) { return SetByte(Report::VolumeLimitOffset, v); }
    std::uint8_t MinVolume() const { return Byte(Report::MinVolumeOffset); }
    bool SetMinVolume(std::uint8_t v) { return SetByte(Report::MinVolumeOffset, v); }
    std::uint8_t Lineup() const { return Byte(Report::LineupOffset); }
    bool SetLineup(std::uint8_t v) { return SetByte(Report::LineupOffset, v); }
    std::uint8_t PowerSave() const { return Byte(Report::PowerSaveOffset); }
    bool SetPowerSave(std::uint8_t v) { return SetByte(Report::PowerSaveOffset, v); }
    std::uint8_t Brightness() const { return Byte(Report::BrightnessOffset); }
    bool SetBrightness(std::uint8_t v) { return SetByte(Report::BrightnessOffset, v); }
    std::uint8_t SpeakerGroup() const { return Byte(Report::SpeakerGroupOffset); }
    bool SetSpeakerGroup(std::uint8_t v) { return SetByte(Report::SpeakerGroupOffset, v); }

    // Not among the 36 bytes, so a record rebuilt from Bytes needs its volume set separately.
    std::int32_t Volume() const { return m_volume; }
    bool SetVolume(std::int32_t volume);

    // Compares the time stamp and the volume as well as the report: two records with equal
    // settings but different ticks are not equal.
    bool operator==(const State&) const = default;

private:
    // at() throws std::out_of_range only beyond the whole report. A channel above 3 can still land
    // inside it, on a neighbouring field, which is why callers must keep to the ranges.
    std::uint8_t Byte(std::size_t offset) const { return m_report.bytes.at(offset); }
    bool SetByte(std::size_t offset, std::uint8_t value);
    // Shifts the wanted bit down to position 0 and masks it: for 0x24, bit 2 gives 0x09 & 1, true,
    // and bit 3 gives 0x04 & 1, false.
    bool Bit(std::size_t offset, std::uint32_t bit) const { return ((Byte(offset) >> bit) & 1u) != 0; }
    bool SetBit(std::size_t offset, std::uint32_t bit, bool on);
    // Takes four bytes from offset on, so offset may be 32 at most in a report of 36 bytes.
    std::uint32_t Load32(std::size_t offset) const;
    bool Store32(std::size_t offset, std::uint32_t value);
    // pos counts from the lowest bit and must stay below 32, as a wider shift of a 32-bit value is
    // undefined.
    bool Flag(std::uint32_t pos) const { return ((Flags() >> pos) & 1u) != 0; }
    bool SetFlag(std::uint32_t pos, bool on);

    Report m_report;
    std::int32_t m_volume = 0;
    std::uint32_t m_timeStamp = 0;
};

} // namespace Devices::CorlaSpeakers::Models::Raw
