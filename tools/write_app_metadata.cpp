// write_app_metadata <out.desktop> <out.metainfo.xml>
//
// Writes the desktop entry and the AppStream metadata. The name, summary and
// version come from the program's version record, so that they are kept in
// one place.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/resource_types.h"
#include "platform/text_1252.h"
#include "res/resource_data.h"

namespace {

// The installed program, its icon and the desktop id all carry this name.
constexpr std::string_view kProgram = "tarvelo";
// The version record carries no date (its file date is 0), and AppStream wants
// one for every release: the day version 1.0.0.1 was made.
constexpr std::string_view kReleaseDate = "2026-12-15";

std::string_view VersionString(std::string_view key) {
    for (const platform::VersionString& entry : res::kVersionRecord.strings) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    std::fprintf(stderr, "write_app_metadata: the version record has no %.*s\n",
                 static_cast<int>(key.size()), key.data());
    std::exit(1);
}

// The record's texts are Windows-1252; both files are UTF-8.
std::string ToUtf8(std::string_view text) {
    std::string out;
    for (unsigned char b : text) {
        const char32_t c = platform::DecodeWindows1252(b);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A desktop entry value is one line; a backslash starts an escape.
std::string DesktopText(std::string_view text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "1, 0, 0, 1" -> "1.0.0.1".
std::string DottedVersion(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += c;
        } else if (c == ',') {
            out += '.';
        } else if (c != ' ') {
            std::fprintf(stderr, "write_app_metadata: unexpected ProductVersion \"%.*s\"\n",
                         static_cast<int>(text.size()), text.data());
            std::exit(1);
        }
    }
    return out;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_app_metadata: cannot write %s\n", path.c_str());
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_app_metadata <out.desktop> <out.metainfo.xml>\n");
        return 2;
    }
    const std::filesystem::path desktopPath = argv[1];
    const std::string_view name = VersionString("ProductName");
    const std::string_view summary = VersionString("FileDescription");
    const std::string version = DottedVersion(VersionString("ProductVersion"));
    const std::string program(kProgram);

    std::string desktop;
    desktop += "[Desktop Entry]\n";
    desktop += "Type=Application\n";
    desktop += "Name=" + DesktopText(name) + "\n";
    desktop += "Comment=" + DesktopText(summary) + "\n";
    desktop += "Exec=" + program + "\n";
    desktop += "Icon=" + program + "\n";
    desktop += "Terminal=false\n";
    desktop += "Categories=Education;Science;\n";

    std::string metainfo;
    metainfo += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    metainfo += "<component type=\"desktop-application\">\n";
    metainfo += "  <id>" + program + "</id>\n";
    metainfo += "  <metadata_license>CC0-1.0</metadata_license>\n";
    metainfo += "  <name>" + XmlText(name) + "</name>\n";
    metainfo += "  <summary>" + XmlText(summary) + "</summary>\n";
    metainfo += "  <description>\n";
    metainfo += "    <p>\n";
    metainfo += "      An animation of voltage waves on a 75-ohm transmission line terminated by\n";
    metainfo += "      a load. Type a load impedance and press Start: three strips show the\n";
    metainfo += "      incident wave, the reflected wave and their sum, and readouts give the\n";
    metainfo += "      reflection coefficient and the smallest and largest amplitude of the\n";
    metainfo += "      standing wave. Accumulate mode keeps the old positions of the sum, so\n";
    metainfo += "      that the standing-wave envelope builds up on screen.\n";
    metainfo += "    </p>\n";
    metainfo += "  </description>\n";
    metainfo +=
        "  <launchable type=\"desktop-id\">" + desktopPath.filename().string() + "</launchable>\n";
    metainfo += "  <content_rating type=\"oars-1.1\"/>\n";
    metainfo += "  <provides>\n";
    metainfo += "    <binary>" + program + "</binary>\n";
    metainfo += "  </provides>\n";
    metainfo += "  <releases>\n";
    metainfo +=
        "    <release version=\"" + version + "\" date=\"" + std::string(kReleaseDate) + "\"/>\n";
    metainfo += "  </releases>\n";
    metainfo += "</component>\n";

    return WriteFile(desktopPath, desktop) && WriteFile(argv[2], metainfo) ? 0 : 1;
}
