// lab_view_pictures <directory> [scale]
//
// Writes each of the Lab's views, in the states of the reference pictures,
// to <directory>/<view>_<state>.png (making the directory), each pixel blown up `scale` times (1 by
// default): pictures to look at, never compared.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "view_canvas.h"
#include "view_scenes.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: lab_view_pictures <directory> [scale]\n");
        return 2;
    }
    int nScale = 1;
    if (argc == 3) {
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.begin(), text.end(), nScale);
        if (error != std::errc{} || end != text.end() || nScale < 1 || nScale > 8) {
            std::fprintf(stderr, "lab_view_pictures: the scale is a whole number 1 to 8\n");
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "lab_view_pictures: could not make %s\n", argv[1]);
        return 1;
    }
    for (const view_tests::ViewScene& scene : view_tests::ReferenceScenes()) {
        view_tests::ViewCanvas canvas(scene.size, RGB(255, 255, 0));
        scene.draw(canvas.Dc());
        const std::string path = std::string(argv[1]) + "/" + scene.name + ".png";
        if (!canvas.WritePng(path, nScale)) {
            std::fprintf(stderr, "lab_view_pictures: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
