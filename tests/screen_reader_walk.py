# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the viewer's AT-SPI tree as a screen reader does and checks what a person who cannot
see the windows meets there: named windows, three date fields told apart by name, pictures
that are buttons one can press, and five reading panes named after their systems. Goes through
a request on the way: fills the fields, presses the enter picture, reads a pane, returns, and
presses the exit picture."""

import sys
import time

import pyatspi


def fail(message):
    print(message)
    sys.exit(1)


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"not found within {seconds} s: {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Zodra":
            return app
    return None


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def dump(root):
    for node in nodes(root):
        print(describe(node))


def find(root, role, name):
    for node in nodes(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def window(app, name):
    for child in app:
        if child is not None and child.name == name and child.getState().contains(
            pyatspi.STATE_SHOWING
        ):
            return child
    return None


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "press" not in [n.lower() for n in names]:
        fail(f"{describe(node)} cannot be pressed; its actions: {names}")
    actions.doAction([n.lower() for n in names].index("press"))


app = wait_for(application, "the application Zodra on the accessibility bus")
main = wait_for(lambda: window(app, "Велисторный гороскоп"), "the main window by name")

fields = {}
for label in ("День (ДД):", "Месяц (ММ):", "Год (ГГГГ):"):
    fields[label] = find(main, pyatspi.ROLE_TEXT, label) or fail(
        f"no date field named {label!r}; the tree:\n" + "\n".join(map(describe, nodes(main)))
    )
enter = find(main, pyatspi.ROLE_PUSH_BUTTON, "Войти") or fail("no button 'Войти'")
exit_button = find(main, pyatspi.ROLE_PUSH_BUTTON, "Выйти") or fail("no button 'Выйти'")
find(main, pyatspi.ROLE_LINK, "Сайт") or fail("no link 'Сайт'")

for label, text in (("День (ДД):", "15"), ("Месяц (ММ):", "08"), ("Год (ГГГГ):", "1985")):
    fields[label].queryEditableText().setTextContents(text)
press(enter)

results = wait_for(lambda: window(app, "Ваш гороскоп"), "the results window by name")
for system in ("Европейский", "Китайский", "Славянский", "Цветочный", "Нумерология"):
    pane = find(results, pyatspi.ROLE_TEXT, system)
    if pane is None:
        fail(f"no pane named {system!r}; the results window:\n" + "\n".join(map(describe, nodes(results))))
    text = pane.queryText()
    if not text.getText(0, -1).strip():
        fail(f"the pane {system!r} reads empty")
    # Saving, printing and copying have no control of their own; the pane names their keys.
    for keys in ("Ctrl+S", "Ctrl+P", "Ctrl+Shift+C"):
        if keys not in pane.description:
            fail(f"the pane {system!r} does not name {keys}; its description: {pane.description!r}")
press(find(results, pyatspi.ROLE_PUSH_BUTTON, "Возврат") or fail("no button 'Возврат'"))
wait_for(lambda: None if window(app, "Ваш гороскоп") else True, "the results window closed")
press(exit_button)
print("screen reader walk: windows, fields, buttons, link and panes found; a request gone through")
