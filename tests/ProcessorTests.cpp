/*
 * Checks the AAX settings while compiling, then drives a PluginProcessor directly, with no host
 * around it. Some tests call processBlock on small buffers and look at what it leaves behind: the
 * denormal mode, the MIDI events and the samples. Others compare the files before and after
 * construction and query the program list.
 */
#include "plugin/PluginProcessor.h"
#include "tests/support/Helpers.h"
#include "tests/support/TemporaryHome.h"

// The AAX client cannot be built here, so its settings are checked as the compiler would hand them to it.
static_assert (std::string_view (JUCE_STRINGIFY (JucePlugin_AAXIdentifier)) == "com.Pellimor.Selvane");
static_assert (std::string_view (JucePlugin_Desc) == "Selvane");
// makeInt puts its first character in the lowest byte, so this equals 0x4B776474, whose bytes read
// Kwdt from the highest down.
static_assert (JucePlugin_AAXManufacturerCode == juce::ByteOrder::makeInt ('t', 'd', 'w', 'K'));
static_assert (JucePlugin_AAXProductId == juce::ByteOrder::makeInt ('x', 'm', 'f', 'R'));
static_assert (JucePlugin_VersionCode == 2054);
static_assert (JucePlugin_AAXCategory == 0);
static_assert (! JucePlugin_AAXDisableBypass && ! JucePlugin_AAXDisableAudioSuite && ! JucePlugin_AAXDisableMultiMono);
static_assert (! JucePlugin_AAXDisableDynamicProcessing && ! JucePlugin_AAXDisableDefaultSettingsChunks
               && ! JucePlugin_AAXDisableSaveRestore);
static_assert (! JucePlugin_IsSynth && ! JucePlugin_WantsMidiInput && ! JucePlugin_ProducesMidiOutput
               && ! JucePlugin_IsMidiEffect);

TEST (Processor, CreatingOneTouchesNoFile)
{
    const TemporaryHome home;
    const auto listHome = [&]
    {
        return home.folder.findChildFiles (juce::File::findFilesAndDirectories, true);
    };
    const auto before = listHome();

    // The temporary is also destroyed inside the lambda, so the destructor must be as quiet as the
    // constructor.
    EXPECT_EQ (outputOf ([] { PluginProcessor(); }), "");
    EXPECT_EQ (listHome(), before);
}

TEST (Processor, LeavesTheFloatingPointModeAndMidiAsItFoundThem)
{
    PluginProcessor processor;
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi (juce::MidiMessage::noteOn (1, 60, 1.0f));

    for (const auto denormalsDisabled : { true, false })
    {
        juce::FloatVectorOperations::disableDenormalisedNumberSupport (denormalsDisabled);
        // This marks the buffer as cleared, and JUCE drops the mark once write access is taken, so
        // the check below shows that processBlock got to the samples.
        buffer.clear();
        processor.processBlock (buffer, midi);

        EXPECT_EQ (juce::FloatVectorOperations::areDenormalsDisabled(), denormalsDisabled);
        EXPECT_FALSE (buffer.hasBeenCleared());
        EXPECT_EQ (midi.getNumEvents(), 1);
    }
}

TEST (Processor, SilencesAnOutputThatHasNoInput)
{
    // Accepts any layout, so that one input with two outputs is not turned down.
    struct WithAnyLayout final : PluginProcessor
    {
        bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    } processor;

    processor.setPlayConfigDetails (1, 2, 48000.0, 2);

    float left[] { 0.5f, -0.5f }, right[] { 1.0f, 1.0f };
    float* const channels[] { left, right };
    // The buffer refers to the arrays above, so the second channel starts with stale ones that
    // must become zeros.
    juce::AudioBuffer<float> buffer (channels, 2, 2);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_EQ ((std::vector { left[0], left[1], right[0], right[1] }), (std::vector { 0.5f, -0.5f, 0.0f, 0.0f }));
}

TEST (Processor, HasOneUnnamedProgram)
{
    PluginProcessor processor;
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "name");

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
}
