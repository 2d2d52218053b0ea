// What Windows shows of a program's executable, read as Explorer reads it:
// a Windows console program for the Wine tests.
//
//   program_resources <program.exe> <icon.ico> <description> <original name>
//
// The icon Explorer shows (the group with the lowest id) holds exactly the
// images of <icon.ico>; the manifest (id 1) asks for per-monitor DPI
// awareness; the version record's fixed file and product versions are the
// project's (TARVELO_VERSION, four numbers), and its FileDescription and
// OriginalFilename say <description> and <original name>. Exits 0 when all
// hold, 1 naming the first that does not, 2 on bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "program_resources: %s\n", what);
    return 1;
}

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    return out;
}

std::vector<unsigned char> Resource(HMODULE module, LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* bytes =
        loaded != nullptr ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    return {bytes, bytes + SizeofResource(module, found)};
}

unsigned Read16(const std::vector<unsigned char>& data, std::size_t at) {
    return at + 2 <= data.size() ? data[at] | data[at + 1] << 8 : 0;
}
unsigned Read32(const std::vector<unsigned char>& data, std::size_t at) {
    return Read16(data, at) | Read16(data, at + 2) << 16;
}

BOOL CALLBACK LowestId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR lowest) {
    auto* id = reinterpret_cast<ULONG_PTR*>(lowest);
    if (IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) < *id) {
        *id = reinterpret_cast<ULONG_PTR>(name);
    }
    return TRUE;
}

// The icon file's images (6-byte header, 16-byte entries with each image's
// size and offset) against the group's (14-byte entries naming RT_ICON ids).
const char* IconDiffers(HMODULE module, const std::vector<unsigned char>& file) {
    ULONG_PTR lowest = 0x10000;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14), LowestId, reinterpret_cast<LONG_PTR>(&lowest));
    if (lowest == 0x10000) {
        return "no icon";
    }
    const auto group = Resource(module, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(lowest));
    const unsigned count = Read16(file, 4);
    if (count == 0 || Read16(group, 4) != count || group.size() < 6 + 14 * count) {
        return "the icon has not as many images as the icon file";
    }
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t size = Read32(file, 6 + 16 * i + 8),
                          offset = Read32(file, 6 + 16 * i + 12);
        const auto image =
            Resource(module, MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(Read16(group, 6 + 14 * i + 12)));
        if (offset + size > file.size() || image.size() != size ||
            std::memcmp(image.data(), file.data() + offset, size) != 0) {
            return "an image of the icon is not the icon file's";
        }
    }
    return nullptr;
}

std::wstring VersionString(const std::vector<unsigned char>& record, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr) {
        return {};
    }
    return std::wstring(value, length > 0 && value[length - 1] == L'\0' ? length - 1 : length);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <program.exe> <icon.ico> <description> <original name>\n",
                     argv[0]);
        return 2;
    }
    const std::wstring program = Wide(argv[1]);
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return Fail("cannot open the program's resources");
    }
    std::ifstream ico(argv[2], std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(ico), {}};
    if (const char* differs = IconDiffers(module, file)) {
        return Fail(differs);
    }
    const auto manifest = Resource(module, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
    if (std::string(manifest.begin(), manifest.end()).find("PerMonitorV2") == std::string::npos) {
        return Fail("the manifest does not ask for per-monitor DPI awareness");
    }
    FreeLibrary(module);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    std::vector<unsigned char> record(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, record.data()) ||
        !VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        fixed == nullptr) {
        return Fail("no version record");
    }
    char version[64];
    std::snprintf(version, sizeof version, "%lu.%lu.%lu.%lu", fixed->dwFileVersionMS >> 16,
                  fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16,
                  fixed->dwFileVersionLS & 0xFFFF);
    if (std::string(version) != TARVELO_VERSION ||
        fixed->dwProductVersionMS != fixed->dwFileVersionMS ||
        fixed->dwProductVersionLS != fixed->dwFileVersionLS) {
        return Fail("the version record's versions are not the project's");
    }
    if (VersionString(record, L"FileDescription") != Wide(argv[3])) {
        return Fail("the version record's FileDescription differs");
    }
    if (VersionString(record, L"OriginalFilename") != Wide(argv[4])) {
        return Fail("the version record's OriginalFilename differs");
    }
    return 0;
}
