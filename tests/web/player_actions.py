# player_actions.py: what the engines' clients (firefox.py, webkit.py) do alike, as WebDriver's
# action sequences, which both of their protocols take in the same form: a click, keys, a chord,
# and a wait for a condition on the page. Each client sends the actions its own way (_actions)
# and evaluates the page's expressions (js).
import time


class PlayerActions:
    def wait_for(self, expression, timeout=30, interval=0.05):
        deadline = time.monotonic() + timeout
        while True:
            value = self.js(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("still not true: " + expression)
            time.sleep(interval)

    def click(self, x, y):
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": int(round(x)), "y": int(round(y)), "origin": "viewport"},
            {"type": "pointerDown", "button": 0},
            {"type": "pointerUp", "button": 0}]})

    def keys(self, keys):
        """Each key pressed and let go: a character, or a WebDriver key code ("\\ue007" Enter)."""
        steps = []
        for k in keys:
            steps += [{"type": "keyDown", "value": k}, {"type": "keyUp", "value": k}]
        self._actions({"type": "key", "id": "keyboard", "actions": steps})

    def chord(self, modifier, key):
        """A key pressed while a modifier is held (Control: "\\ue009")."""
        self._actions({"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]})
