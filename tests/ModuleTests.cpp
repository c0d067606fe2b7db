// The built module, loaded through its exports and spoken to in plain VST3, as a host would.

#include "tests/support/Helpers.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/iplugincompatibility.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
constexpr ParamID bypassId = 0x62797073; // "byps"

// Gives back one reference instead of deleting, because the module frees its own objects. A
// unique_ptr skips this call when it holds null.
struct Release
{
    void operator() (FUnknown* object) const { object->release(); }
};

template <typename Interface>
using Owned = std::unique_ptr<Interface, Release>;

// queryInterface has already counted the reference that it hands out, so the result takes it over
// without addRef. The iid must belong to Interface, as the cast from void* checks nothing; a
// refusal gives null.
template <typename Interface>
Owned<Interface> query (FUnknown& object, const TUID iid)
{
    void* result = nullptr;
    object.queryInterface (iid, &result);
    return Owned<Interface> (static_cast<Interface*> (result));
}

juce::String toString (const TChar* text)
{
    // Both types hold 16-bit UTF-16 units and differ only in their C++ name.
    return juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text));
}

/** Good for writing, or for reading once from the start. */
struct Stream final : IBStream
{
    explicit Stream (std::string content = {})
        : bytes (std::move (content))
    {
    }

    tresult PLUGIN_API queryInterface (const TUID, void** result) override { return *result = nullptr, kNoInterface; }
    // The streams live on the stack of the test, so counting is pointless and release must not
    // delete.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    tresult PLUGIN_API seek (int64 position, int32 mode, int64*) override
    {
        // A move to the start succeeds without doing anything, which is right as long as nothing
        // has been read: read removes what it hands out.
        return position == 0 && mode == kIBSeekSet ? kResultOk : kNotImplemented;
    }
    tresult PLUGIN_API tell (int64*) override { return kNotImplemented; }

    tresult PLUGIN_API read (void* buffer, int32 size, int32* numRead) override
    {
        *numRead = static_cast<int32> (bytes.copy (static_cast<char*> (buffer), static_cast<size_t> (size)));
        // Both copy and erase stop at the end of the content. With 5 bytes left and 8 asked for, 5
        // are delivered, and the next read reports 0.
        bytes.erase (0, static_cast<size_t> (size));
        return kResultOk;
    }

    tresult PLUGIN_API write (void* buffer, int32 size, int32*) override
    {
        bytes.append (static_cast<const char*> (buffer), static_cast<size_t> (size));
        return kResultOk;
    }

    std::string bytes;
};

// Takes the module through a host's full cycle for each test: load, enter, create, initialize and
// connect, then the same backwards. The component and its controller are separate objects, and the
// processor and the two connection ends are further interfaces of these.
class Module : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (library.open (juce::String::fromUTF8 (SELVANE_MODULE)));
        // The entry function has to succeed before the factory is asked for.
        ASSERT_TRUE (call<bool> (isWindows ? "InitDll" : "ModuleEntry", library.getNativeHandle()));
        factory.reset (call<IPluginFactory*> ("GetPluginFactory"));

        // Classes 0 and 1 are the component and the controller, in the order that the identity
        // test pins down.
        component = create<IComponent> (0, IComponent_iid);
        controller = create<IEditController> (1, IEditController_iid);
        ASSERT_TRUE (component != nullptr && controller != nullptr);
        ASSERT_EQ (component->initialize (nullptr), kResultOk);
        ASSERT_EQ (controller->initialize (nullptr), kResultOk);

        processor = query<IAudioProcessor> (*component, IAudioProcessor_iid);
        componentEnd = query<IConnectionPoint> (*component, IConnectionPoint_iid);
        controllerEnd = query<IConnectionPoint> (*controller, IConnectionPoint_iid);
        // Each end learns of the other through its own connect call, so both are needed.
        componentEnd->connect (controllerEnd.get());
        controllerEnd->connect (componentEnd.get());
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when an assertion has ended SetUp early. The connection
        // ends are fetched last, so null means that nothing was connected.
        if (componentEnd == nullptr)
            return;

        componentEnd->disconnect (controllerEnd.get());
        controllerEnd->disconnect (componentEnd.get());
        controller->terminate();
        component->terminate();

        // Every reference must be given back before the exit function runs. The library itself is
        // unloaded later, with the fixture.
        controllerEnd.reset();
        componentEnd.reset();
        processor.reset();
        controller.reset();
        component.reset();
        factory.reset();
        EXPECT_TRUE (call<bool> (isWindows ? "ExitDll" : "ModuleExit"));
    }

    // Builds the function's type from Result and the arguments passed, so these must match the
    // real export exactly. The name must exist, because the pointer is called without a check.
    template <typename Result, typename... Arguments>
    Result call (const char* name, Arguments... arguments)
    {
        return reinterpret_cast<Result (*) (Arguments...)> (library.getFunction (name)) (arguments...);
    }

    template <typename Interface>
    Owned<Interface> create (int32 classIndex, const TUID iid)
    {
        // The factory creates by class ID, not by index, so the ID is looked up first.
        PClassInfo info;
        void* result = nullptr;
        factory->getClassInfo (classIndex, &info);
        factory->createInstance (info.cid, iid, &result);
        return Owned<Interface> (static_cast<Interface*> (result));
    }

    bool setLayout (SpeakerArrangement input, SpeakerArrangement output)
    {
        return processor->setBusArrangements (&input, 1, &output, 1) == kResultTrue;
    }

    std::string save()
    {
        Stream stream;
        EXPECT_EQ (component->getState (&stream), kResultOk);
        return stream.bytes;
    }

    void restore (const std::string& state)
    {
        // Two streams, because reading uses one up. A host also hands the component's state to
        // both sides. The results are ignored, since a foreign state may well be refused.
        Stream forComponent (state), forController (state);
        component->setState (&forComponent);
        controller->setComponentState (&forController);
    }

    const bool isWindows = (juce::SystemStats::getOperatingSystemType() & juce::SystemStats::Windows) != 0;

    // Declared before the interface pointers and so destroyed after them: even if SetUp stops
    // halfway, their release calls still find the code loaded.
    juce::DynamicLibrary library;
    Owned<IPluginFactory> factory;
    Owned<IComponent> component;
    Owned<IEditController> controller;
    Owned<IAudioProcessor> processor;
    Owned<IConnectionPoint> componentEnd, controllerEnd;
};
} // namespace

TEST_F (Module, IdentifiesItselfAsSelvaneByPellimor)
{
    PFactoryInfo maker;
    ASSERT_EQ (factory->getFactoryInfo (&maker), kResultOk);
    EXPECT_EQ ((Strings { maker.vendor, maker.url, maker.email }), (Strings { "Pellimor", "", "" }));
    EXPECT_EQ (maker.flags, 16);

    // Saved projects find the plug-in by these IDs, which end in "KwdtRfmx".
    const std::tuple<std::string, std::string, uint32, uint32> classes[] {
        { "Audio Module Class", "Fx", 0xABCDEF01, 0x9182FAEB },
        { "Component Controller Class", "Fx", 0xABCDEF01, 0x1234ABCD },
        { "Plugin Compatibility Class", "", 0xABCDEF01, 0xC0DEF00D },
    };

    ASSERT_EQ (factory->countClasses(), 3);
    int32 index = 0;

    for (const auto& [category, subCategories, first, second] : classes)
    {
        SCOPED_TRACE (category);
        PClassInfo2 info;
        // The index advances with the table, so the order of the classes is tested as well.
        ASSERT_EQ (query<IPluginFactory2> (*factory, IPluginFactory2_iid)->getClassInfo2 (index++, &info), kResultOk);

        const TUID id = INLINE_UID (first, second, 0x4B776474, 0x52666D78);
        // The IDs are 16 raw bytes without a terminator, hence the explicit length.
        EXPECT_EQ (std::string (info.cid, 16), std::string (id, 16));
        EXPECT_EQ (
            (Strings { info.category, info.subCategories, info.name, info.vendor, info.version, info.sdkVersion }),
            (Strings { category, subCategories, "Selvane", "Pellimor", "0.8.6", "VST 3.7.12" }));
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
        EXPECT_EQ (info.classFlags, 0u);
    }

    Stream replacedPlugins;
    create<IPluginCompatibility> (2, IPluginCompatibility_iid)->getCompatibilityJSON (&replacedPlugins);
    EXPECT_EQ (juce::String (replacedPlugins.bytes).removeCharacters (" \r\n"), "[]");
}

TEST_F (Module, IsAStereoEffectWithoutMidiLatencyOrDoublePrecision)
{
    for (const auto& [direction, name] : { std::pair { kInput, "Input" }, { kOutput, "Output" } })
    {
        BusInfo bus {};
        // No event bus in either direction, because the processor neither accepts nor produces
        // MIDI.
        EXPECT_EQ (component->getBusCount (kEvent, direction), 0);
        EXPECT_EQ (component->getBusCount (kAudio, direction), 1);
        ASSERT_EQ (component->getBusInfo (kAudio, direction, 0, bus), kResultOk);
        EXPECT_EQ (toString (bus.name), name);
        EXPECT_EQ (bus.channelCount, 2);
        EXPECT_EQ (bus.busType, kMain);
        EXPECT_EQ (bus.flags, BusInfo::kDefaultActive);
    }

    // PluginProcessor leaves JUCE's default of no double precision in place, and its tail of 0.0
    // seconds becomes kNoTail.
    EXPECT_EQ (processor->canProcessSampleSize (kSample32), kResultTrue);
    EXPECT_EQ (processor->canProcessSampleSize (kSample64), kResultFalse);
    EXPECT_EQ (processor->getLatencySamples(), 0u);
    EXPECT_EQ (processor->getTailSamples(), kNoTail);
}

TEST_F (Module, AcceptsOnlyMonoToMonoAndStereoToStereo)
{
    using namespace SpeakerArr;
    // This gives 25 pairs, of which two are accepted. kStereoSurround has two channels like
    // kStereo and must still be refused, so a comparison of channel counts would not do; kEmpty
    // shows that equal layouts are not enough.
    const SpeakerArrangement arrangements[] { kEmpty, kMono, kStereo, kStereoSurround, k51 };

    for (const auto input : arrangements)
        for (const auto output : arrangements)
            EXPECT_EQ (setLayout (input, output), input == output && (input == kMono || input == kStereo))
                << input << " to " << output;
}

TEST_F (Module, BypassIsTheOnlyParameterAndTheOnlyState)
{
    ParameterInfo info {};
    ASSERT_EQ (controller->getParameterCount(), 1);
    ASSERT_EQ (controller->getParameterInfo (0, info), kResultOk);
    EXPECT_EQ (info.id, bypassId);
    EXPECT_EQ (toString (info.title), "Bypass");
    EXPECT_TRUE (info.flags & ParameterInfo::kIsBypass);

    const auto active = save();
    controller->setParamNormalized (bypassId, 1.0);
    const auto bypassed = save();
    // The processor saves nothing of its own, so the state consists of what JUCE adds for the
    // bypass, closed by this marker.
    EXPECT_TRUE (bypassed.ends_with ("JUCEPrivateData"));

    // Bypass is on at this point, so restoring the active state has to change it, and the next
    // restore has to change it back.
    restore (active);
    EXPECT_EQ (controller->getParamNormalized (bypassId), 0.0);
    restore (bypassed);
    EXPECT_EQ (controller->getParamNormalized (bypassId), 1.0);

    // Bypass is still on from the last restore. A foreign state that reset it to its default would
    // therefore show up in the next save.
    for (const auto& foreign : { std::string(), std::string ("<another plug-in/>"), std::string (100'000, '\xff') })
    {
        restore (foreign);
        EXPECT_EQ (save(), bypassed);
    }
}

TEST_F (Module, PassesAudioBitForBit)
{
    // Denormals, negative zero, infinity, and a quiet and a signalling NaN, then noise.
    std::vector<uint32> bits { 0x00000001, 0x807fffff, 0x80000000, 0x7f800000, 0x7fc12345, 0xff800001 };
    constexpr int32 blockSize = 256;

    // Random words fill up the 512 that two channels of 256 samples need. The special values come
    // first and so lie in the left channel, which the mono run covers too.
    for (juce::Random random (1); bits.size() < 2 * blockSize;)
        bits.push_back (static_cast<uint32> (random.nextInt()));

    component->activateBus (kAudio, kInput, 0, true);
    component->activateBus (kAudio, kOutput, 0, true);

    for (const auto numChannels : { 1, 2 })
    {
        const auto arrangement = numChannels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
        ProcessSetup setup { kRealtime, kSample32, blockSize, 48000.0 };
        // Layout and setup may change only while the component is inactive, which is why each
        // round ends with setActive (false).
        ASSERT_TRUE (setLayout (arrangement, arrangement));
        ASSERT_EQ (processor->setupProcessing (setup), kResultOk);
        ASSERT_EQ (component->setActive (true), kResultOk);

        for (const auto& [bypass, inPlace] : { std::pair { 0.0, false }, { 0.0, true }, { 1.0, false }, { 1.0, true } })
        {
            controller->setParamNormalized (bypassId, bypass);

            // Filled afresh for each case, because working in place writes into the input. The
            // separate output starts as zeros, so one that was never written fails the comparison.
            float input[2][blockSize], separate[2][blockSize] {};
            std::memcpy (input, bits.data(), sizeof (input));
            auto& output = inPlace ? input : separate;

            float *inputChannels[] { input[0], input[1] }, *outputChannels[] { output[0], output[1] };
            AudioBusBuffers inputBus, outputBus;
            inputBus.numChannels = outputBus.numChannels = numChannels;
            inputBus.channelBuffers32 = inputChannels;
            outputBus.channelBuffers32 = outputChannels;

            // It carries no parameter changes; the bypass has been set through the controller.
            ProcessData data;
            data.numSamples = blockSize;
            data.numInputs = data.numOutputs = 1;
            data.inputs = &inputBus;
            data.outputs = &outputBus;

            ASSERT_EQ (processor->process (data), kResultOk);
            // Compares bytes, since as floats a NaN differs from itself and negative zero equals
            // zero. One channel is 256 * 4 = 1024 bytes.
            EXPECT_EQ (std::memcmp (output, bits.data(), static_cast<size_t> (numChannels) * sizeof (input[0])), 0)
                << numChannels << " channels, bypass " << bypass << ", in place " << inPlace;
        }

        component->setActive (false);
    }
}
