// random_player.h: plays the game with seeded random sequences of real user events on
// the model — clicks on every control (also hidden and disabled ones), flags and
// pictures, typing and pasting into the amount box and the name boxes, language changes,
// new games at any moment, walk timer ticks on the virtual clock — and after every event
// checks the game's invariants and that the game can still move on. A failure is
// reported with its seed and the shortest list of events that reproduces it.
#pragma once

#include "game/game_model.h"
#include "game/invariants.h"
#include "game/vendaria.h"
#include "lang/utf8.h"
#include "platform/fake/fakes.h"
#include "typing.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vz::test {

// One event as a line of text: what `describe` writes, `parse` reads back, so that a printed
// failure can be saved to a file and replayed. The line is the kind of event, the control
// with its index in brackets, then the quoted text (type, paste, key) or the number (select,
// drag): `click Picture1(2)`, `type Cifra "120"`, `select Combo1 1`, `drag um(0) -40`.
// In the quoted text a quote, a backslash, control characters and bytes that are not UTF-8
// are escaped (\", \\, \b, \t, \n, \xff); other characters stand as they are.
struct PlayEvent {
    enum Type { Click, Tick, Type, Paste, Key, Select, Drag, Focus };
    PlayEvent(enum Type t, std::string c, int i = -1, std::string tx = {}, int n = 0)
        : type(t), control(std::move(c)), index(i), text(std::move(tx)), number(n) {}
    enum Type type;
    std::string control;
    int index = -1;
    std::string text; // Type/Paste: the characters; Key: one character (UTF-8)
    int number = 0;   // Select: list index; Drag: distance
    bool operator==(const PlayEvent&) const = default;

    static constexpr const char* kNames[] = {"click", "tick",   "type", "paste",
                                             "key",   "select", "drag", "focus"};
    bool hasText() const { return type == Type || type == Paste || type == Key; }
    bool hasNumber() const { return type == Select || type == Drag; }

    std::string describe() const {
        std::ostringstream s;
        s << kNames[type] << ' ' << control;
        if (index >= 0) s << '(' << index << ')';
        if (hasText()) s << " \"" << escaped(text) << '"';
        if (hasNumber()) s << ' ' << number;
        return s.str();
    }

    // The event of a line `describe` wrote, blanks around it allowed; nothing when the line
    // is not one.
    static std::optional<PlayEvent> parse(std::string_view line) {
        std::istringstream in{std::string(line)};
        std::string word, target;
        if (!(in >> word >> target)) return std::nullopt;
        const auto* kind = std::find(std::begin(kNames), std::end(kNames), word);
        if (kind == std::end(kNames)) return std::nullopt;
        PlayEvent e(static_cast<enum Type>(kind - std::begin(kNames)), target);
        if (const auto open = target.find('('); open != std::string::npos) {
            if (target.back() != ')' || open == 0) return std::nullopt;
            e.control = target.substr(0, open);
            const std::string digits = target.substr(open + 1, target.size() - open - 2);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            e.index = std::stoi(digits);
        }
        if (e.hasText()) {
            in >> std::ws;
            if (in.get() != '"') return std::nullopt;
            if (!unescape(in, e.text)) return std::nullopt;
        }
        if (e.hasNumber() && !(in >> e.number)) return std::nullopt;
        in >> std::ws;
        if (!in.eof()) return std::nullopt; // something after the event
        return e;
    }

  private:
    // The length of the UTF-8 character that starts at s[i]; 0 when the bytes there are not one.
    static std::size_t utf8Length(std::string_view s, std::size_t i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t n = lead >= 0xF0 && lead <= 0xF4  ? 4
                              : lead >= 0xE0                ? 3
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                                                            : 0;
        if (n == 0 || i + n > s.size()) return 0;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
        return n;
    }

    static std::string escaped(std::string_view s) {
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            const auto b = static_cast<unsigned char>(s[i]);
            if (b >= 0x80) {
                if (const std::size_t n = utf8Length(s, i)) {
                    out += s.substr(i, n);
                    i += n;
                    continue;
                }
            }
            ++i;
            if (b == '"' || b == '\\')
                out += {'\\', static_cast<char>(b)};
            else if (b == '\b')
                out += "\\b";
            else if (b == '\t')
                out += "\\t";
            else if (b == '\n')
                out += "\\n";
            else if (b < 0x20 || b >= 0x7F) {
                static const char hex[] = "0123456789abcdef";
                out += {'\\', 'x', hex[b >> 4], hex[b & 15]};
            } else {
                out += static_cast<char>(b);
            }
        }
        return out;
    }

    // Reads up to the closing quote; false when the text is cut short or an escape is unknown.
    static bool unescape(std::istream& in, std::string& out) {
        for (int ch = in.get(); ch != '"'; ch = in.get()) {
            if (ch == EOF) return false;
            if (ch != '\\') {
                out += static_cast<char>(ch);
                continue;
            }
            switch (in.get()) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'b':
                out += '\b';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'x': {
                char digits[3] = {};
                if (!in.get(digits[0]) || !in.get(digits[1]) ||
                    !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
                    !std::isxdigit(static_cast<unsigned char>(digits[1])))
                    return false;
                out += static_cast<char>(std::stoi(digits, nullptr, 16));
                break;
            }
            default:
                return false;
            }
        }
        return true;
    }
};

// One program: the fakes and the window's model as the program assembles it, fresh for every
// replay.
class PlayedGame {
  public:
    explicit PlayedGame(std::uint64_t seed) {
        fakes.random.state = seed * 2654435761ULL + 1;
        // The player checks the invariants itself after every event and, when they break,
        // reports the seed and the events that lead there rather than stopping the program.
        game.assertInvariants = false;
        game.StartUp();
    }

    // Applies one event. Returns false when the program ended (the close button).
    bool apply(const PlayEvent& e) {
        Control* c = form.find(e.control, e.index);
        if (!c) return true;
        try {
            switch (e.type) {
            case PlayEvent::Click:
                form.click(*c);
                break;
            case PlayEvent::Tick:
                form.tick(*c);
                break;
            case PlayEvent::Type:
                typeChars(form, *c, utf8::decode(e.text));
                break;
            case PlayEvent::Paste:
                form.typeText(*c, c->text() + e.text);
                break;
            case PlayEvent::Key:
                typeChars(form, *c, utf8::decode(e.text));
                break;
            case PlayEvent::Select:
                form.selectListItem(*c, e.number);
                break;
            case PlayEvent::Focus:
                form.gotFocus(*c);
                break;
            case PlayEvent::Drag: {
                // The pointer on the desktop moves as it does on the control.
                const ScreenPoint grab{fakes.window.l + 100, fakes.window.t + 100};
                fakes.window.mouse = grab;
                form.mouseDown(*c, MouseButton::Left, 100, 100);
                fakes.window.mouse = {grab.x + e.number, grab.y - e.number};
                form.mouseMove(*c, MouseButton::Left, 100 + e.number, 100 - e.number);
                form.mouseUp(*c, MouseButton::Left, 100 + e.number, 100 - e.number);
                break;
            }
            }
        } catch (const fake::ProgramEnded&) {
            return false;
        }
        return true;
    }

    // Empty when all is well; otherwise what is wrong.
    std::optional<std::string> problem() {
        if (auto broken = CheckInvariants(game)) return broken;
        if (!canMoveOn()) return std::string("the game is stuck: no enabled control moves it on");
        return std::nullopt;
    }

    bool ended() {
        Vendaria& v = game;
        return v.GameStarted == 1 && !form.get("Baci_kocke").visible() && !form.get("Slijedeci").visible();
    }

    fake::FakePlatform fakes;
    GameModel model{fakes.platform()};
    Form& form = model.form;
    Vendaria& game = model.game;

  private:
    bool usable(const char* name, int index = -1) {
        Control& c = form.get(name, index);
        return c.shownOnScreen() && c.usable();
    }

    bool canMoveOn() {
        Vendaria& v = game;
        if (v.GameStarted == 0) return usable("Pocetak");
        if (form.get("Timer1").interval() != 0) return true; // a walk is pending
        if (ended()) return true;                            // only New Game and Help are left
        int p = v.CurrentPlayer;
        if (v.OpenDebt() > 0) {
            // Some debtor must be able to raise cash or give up through the menu.
            for (int d = 1; d <= v.PlayerCount; ++d)
                for (int k = 0; k <= v.PlayerCount; ++k)
                    if (v.Debt[k][d] > 0 && usable("Picture1", d)) return true;
            return false;
        }
        if (v.Bankrupt[p]) return false; // a bankrupt player keeps the turn with nothing owed
        if (usable("Baci_kocke")) return true;
        if (usable("Slijedeci")) return v.JailTurns[p] != 1 || usable("Picture1", p);
        return false;
    }
};

// Draws the events of a random game. Weighted so that whole games get played: the walk
// timer, the roll and next buttons come often, new games seldom; and now and then a player
// does business the way a person would, looking at the window: opens a menu, clicks a field
// that can be chosen, picks an enabled business, perhaps types an amount, and presses OK.
// Mixed in are clicks on anything at all, junk typed and pasted, drags and language changes.
class EventSource {
  public:
    explicit EventSource(std::uint64_t seed) : rng_(seed) {}

    PlayEvent next(PlayedGame& g) {
        Vendaria& v = g.game;
        if (v.GameStarted == 0) {
            step_ = 0;
            return setupEvent(pick(1000));
        }
        if (step_ > 0) {
            if (auto e = businessStep(g)) return *e;
            step_ = 0;
        }
        int r = pick(1000);
        if (r < 300) return {PlayEvent::Tick, "Timer1"};
        if (r < 420) return {PlayEvent::Click, "Baci_kocke"};
        if (r < 500) return {PlayEvent::Click, "Slijedeci"};
        if (r < 680) {
            step_ = 1;
            // Mostly the player whose turn it is, or one who owes money.
            int p = v.CurrentPlayer;
            for (int d = 1; d <= v.PlayerCount; ++d)
                for (int k = 0; k <= v.PlayerCount; ++k)
                    if (v.Debt[k][d] > 0 && pick(2)) p = d;
            if (pick(4) == 0) p = 1 + pick(4);
            return {PlayEvent::Click, "Picture1", p};
        }
        if (r < 730) return fieldClick(2 + pick(39));
        if (r < 760) return {PlayEvent::Click, "Posao_op", 1 + pick(6)};
        if (r < 790) return {PlayEvent::Click, "Prihvati_p"};
        if (r < 810) return {PlayEvent::Type, "Cifra", -1, randomAmount()};
        if (r < 820) return {PlayEvent::Paste, "Cifra", -1, randomJunk()};
        if (r < 830)
            return {PlayEvent::Key, "Cifra", -1, pick(2) ? std::string("\b") : randomJunk().substr(0, 1)};
        if (r < 850) return {PlayEvent::Click, "Vlasnik", 2 + pick(39)};
        if (r < 860) return {PlayEvent::Click, "pomocic"};
        if (r < 870) return {PlayEvent::Click, "zatvok"};
        if (r < 871) return {PlayEvent::Click, "novaigra"};
        if (r < 880)
            return {PlayEvent::Drag, pick(2) ? "um" : "Heading", pick(2) ? 0 : -1, {}, pick(600) - 300};
        if (r < 884) return {PlayEvent::Click, "min"};
        return anyControl(g);
    }

  private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    PlayEvent fieldClick(int f) {
        if (board::isOwnable(f)) return {PlayEvent::Click, board::isCountry(f) ? "Zastava" : "Nezastava", f};
        return {PlayEvent::Click, "Zastava", f}; // no such control: nothing happens
    }

    // The next step of a business a player is doing, or nothing when it is over.
    std::optional<PlayEvent> businessStep(PlayedGame& g) {
        Vendaria& v = g.game;
        if (!g.form.get("Posao_podloga").visible()) return std::nullopt;
        switch (step_++) {
        case 1: {
            std::vector<int> fields;
            for (int f = 2; f <= 40; ++f)
                if (v.Selectable[f]) fields.push_back(f);
            if (fields.empty() || pick(8) == 0) return PlayEvent{PlayEvent::Click, "Posao_op", 6};
            return fieldClick(fields[static_cast<std::size_t>(pick(static_cast<int>(fields.size())))]);
        }
        case 2: {
            std::vector<int> options;
            int m = v.MenuPlayer;
            bool owes = false;
            for (int k = 0; k <= v.PlayerCount; ++k)
                owes = owes || v.Debt[k][m] > 0;
            for (int k = 1; k <= 6; ++k) {
                if (!g.form.get("Posao_op", k).enabled()) continue;
                // Giving up is what a player does when in debt with nothing left to sell.
                if (k == 5 && !(owes && pick(3) == 0) && pick(60) != 0) continue;
                options.push_back(k);
            }
            if (options.empty()) return std::nullopt;
            return PlayEvent{PlayEvent::Click, "Posao_op",
                             options[static_cast<std::size_t>(pick(static_cast<int>(options.size())))]};
        }
        case 3:
            if (g.form.get("Cifra").shownOnScreen() && g.form.get("Cifra").usable() && pick(3) == 0)
                return PlayEvent{PlayEvent::Type, "Cifra", -1,
                                 pick(2) ? std::string("\b\b\b0") : randomAmount()};
            return PlayEvent{PlayEvent::Click, "Prihvati_p"};
        case 4:
            return PlayEvent{PlayEvent::Click, "Prihvati_p"};
        default:
            return std::nullopt;
        }
    }

    PlayEvent setupEvent(int r) {
        if (r < 150) return {PlayEvent::Click, "Odabir", 2 + pick(3)};
        if (r < 250) return {PlayEvent::Click, "pravila"};
        if (r < 330) return {PlayEvent::Select, "Combo1", -1, {}, pick(2)};
        if (r < 400) return {PlayEvent::Focus, "Ime_ID", 1 + pick(4)};
        if (r < 500) return {PlayEvent::Type, "Ime_ID", 1 + pick(4), randomName()};
        if (r < 530) return {PlayEvent::Paste, "Ime_ID", 1 + pick(4), randomJunk()};
        if (r < 550) return {PlayEvent::Click, "Label1"};
        if (r < 560) return {PlayEvent::Tick, "Timer1"};
        return {PlayEvent::Click, "Pocetak"};
    }

    PlayEvent anyControl(PlayedGame& g) {
        // Any control at all, also hidden and disabled ones and the image stores; the
        // close button is left out, since it ends the program, and so is New Game, which
        // would cut the games short.
        const auto& all = g.form.all();
        for (;;) {
            const Control& c = *all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
            if (c.name() == "clos" || c.name() == "novaigra" || c.kind() == Kind::Form) continue;
            if (c.kind() == Kind::Timer) return {PlayEvent::Tick, c.name(), c.index()};
            if (c.kind() == Kind::ComboBox) return {PlayEvent::Select, c.name(), c.index(), {}, pick(3) - 1};
            if (c.kind() == Kind::TextBox) return {PlayEvent::Type, c.name(), c.index(), randomJunk()};
            return {PlayEvent::Click, c.name(), c.index()};
        }
    }

    std::string randomAmount() {
        std::string s;
        for (int i = 0, n = 1 + pick(3); i < n; ++i)
            s += static_cast<char>('0' + pick(10));
        return s;
    }

    std::string randomName() {
        static const char* names[] = {"Ana",    "Đurđica", "Čedomir", "  Ivo  ",   "",
                                      "Željko", "Ćiro",    "Šime",    "Lovro12345"};
        return names[pick(9)];
    }

    std::string randomJunk() {
        static const char* junk[] = {"a",       "-",     " ", "٣", "1e5", "\xff\xfe",
                                     "9999999", "12 34", "½", "0", "Ž",   "\t"};
        return junk[pick(12)];
    }

    std::mt19937_64 rng_;
    int step_ = 0; // where a player is in a business: 0 none
};

// A positive whole number from the environment (the size of a run, a first seed), or fallback.
inline long fromEnv(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    long n = std::strtol(v, nullptr, 10);
    return n > 0 ? n : fallback;
}

struct PlayFailure {
    std::uint64_t seed;
    std::string problem;
    std::vector<PlayEvent> events; // the shortest list found that reproduces a failure
};

// Replays `events` on a fresh program; the first problem, if any.
inline std::optional<std::string> replay(std::uint64_t seed, const std::vector<PlayEvent>& events) {
    PlayedGame g(seed);
    for (const PlayEvent& e : events) {
        if (!g.apply(e)) return std::nullopt;
        if (auto p = g.problem()) return p;
    }
    return std::nullopt;
}

// A failure saved to a file: the seed on a line `seed N` (the printed failure's first line,
// "seed N: what broke", will do) and the events one per line as `describe` writes them.
// Blank lines and lines starting with '#' are left out.
struct Script {
    std::uint64_t seed = 1;
    std::vector<PlayEvent> events;
};

// The script of a file's text; what is wrong with it, naming the line, when a line is
// neither of the above.
inline std::variant<Script, std::string> readScript(std::istream& in) {
    Script script;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string_view text = std::string_view(line).substr(start);
        if (text.starts_with("seed ")) {
            script.seed = std::strtoull(line.c_str() + start + 5, nullptr, 10);
            continue;
        }
        if (auto e = PlayEvent::parse(text)) {
            script.events.push_back(*e);
            continue;
        }
        return "line " + std::to_string(n) + " is not an event: " + line;
    }
    return script;
}

// Removes chunks of events while `fails` still holds, halving the chunk size down to one.
inline std::vector<PlayEvent> shorten(std::vector<PlayEvent> events,
                                      const std::function<bool(const std::vector<PlayEvent>&)>& fails,
                                      int budget = 3000) {
    for (std::size_t chunk = std::max<std::size_t>(1, events.size() / 2); chunk >= 1 && budget > 0;
         chunk /= 2) {
        for (std::size_t at = 0; at < events.size() && budget > 0;) {
            std::vector<PlayEvent> shorter(events.begin(), events.begin() + static_cast<long>(at));
            shorter.insert(shorter.end(),
                           events.begin() + static_cast<long>(std::min(events.size(), at + chunk)),
                           events.end());
            --budget;
            if (fails(shorter))
                events = std::move(shorter);
            else
                at += chunk;
        }
        if (chunk == 1) break;
    }
    return events;
}

// Plays `count` events from `seed`; a failure with its shortened event list, if any.
inline std::optional<PlayFailure> play(std::uint64_t seed, long count) {
    PlayedGame g(seed);
    EventSource source(seed);
    std::vector<PlayEvent> events;
    for (long i = 0; i < count; ++i) {
        PlayEvent e = source.next(g);
        events.push_back(e);
        if (!g.apply(e)) return std::nullopt;
        if (auto p = g.problem()) {
            auto stillFails = [seed](const std::vector<PlayEvent>& list) {
                return replay(seed, list).has_value();
            };
            return PlayFailure{seed, *p, shorten(events, stillFails)};
        }
        // A game that has ended starts anew, so that the run covers many whole games.
        if (g.ended() && source.next(g).type == PlayEvent::Tick) {
            PlayEvent again{PlayEvent::Click, "novaigra"};
            events.push_back(again);
            g.apply(again);
        }
    }
    return std::nullopt;
}

} // namespace vz::test
