#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Passes audio through untouched; everything that Selvane offers is in its editor.

    It has no data of its own and shares nothing with the editor. Hosts make short-lived instances
    just to describe the plug-in, so constructing one must have no effect outside the object.
*/
class PluginProcessor : public juce::AudioProcessor
{
public:
    PluginProcessor();

    const juce::String getName() const override { return JucePlugin_Name; }

    /** Accepts mono to mono and stereo to stereo. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}

    /** Runs on the audio thread: it neither allocates, locks nor logs. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Some hosts cannot cope with a plug-in that has no program at all.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
