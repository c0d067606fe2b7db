#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>

// What the page may have written and opened. These look at text only (UTF-8), and judge it alike on
// every system: both kinds of slash separate folders, and names mean what they mean to Windows.

/** The file that a page-supplied path names inside the library, or nothing if it may not be written:
    because it leads out of the library, or names the library's database or a device.
*/
std::optional<juce::File> resolveDownloadTarget (const juce::File& libraryFolder, const std::string& relativePath);

/** The folder named by all that stands before the last separator of a path that was accepted above. */
juce::File resolveDownloadFolder (const juce::File& libraryFolder, const std::string& relativePath);

/** The http:, https: or mailto: address that a page-supplied link stands for, or nothing if it is anything else. */
std::optional<juce::URL> resolveLink (const std::string& link);
