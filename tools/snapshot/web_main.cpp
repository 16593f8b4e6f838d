// web_main.cpp: the snapshot tool's states on the web page's canvas, for comparing the page
// with the desktop's snapshots side by side. The page snapshot.html?state=NAME&lang=0 shows the
// window in that state at the page's density, and says when it is drawn.
#include "tools/snapshot/states.h"
#include "ui/web/mirror.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

EM_JS(char*, snapshot_query, (const char* name), {
    const v = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});

EM_JS(void, snapshot_drawn, (int found), {
    document.getElementById('window').hidden = false;
    document.body.dataset.drawn = found ? 'yes' : 'unknown state';
});

namespace {

std::string query(const char* name) {
    char* v = snapshot_query(name);
    std::string out = v;
    std::free(v);
    return out;
}

} // namespace

int main() {
    const std::string wanted = query("state");
    const int language = query("lang") == "1" ? 1 : 0;
    static vz::fake::FakePlatform fakes;
    static vz::GameModel model(vz::snapshot::inLanguage(fakes, language));
    static vz::web::Mirror mirror(model.form);
    model.game.StartUp();
    vz::snapshot::Scene scene(fakes, model);
    bool found = false;
    for (const auto& state : vz::snapshot::states())
        if (wanted == state.name) {
            state.setUp(scene);
            found = true;
        }
    mirror.paint();
    snapshot_drawn(found ? 1 : 0);
    return 0;
}
