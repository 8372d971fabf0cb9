#!/usr/bin/python3
"""Prints what a window tells the desktop about itself: its WM_CLASS (instance and class, as the
launcher's StartupWMClass is matched against) and the sizes of the icons in _NET_WM_ICON, one
line each: "class korvu Korvu", "icon 16x16"."""
import sys

from Xlib import X, display

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
wm_class = window.get_wm_class()
if wm_class:
    print("class", *wm_class)
icon = window.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
data = list(icon.value) if icon else []
i = 0
while i + 2 <= len(data):
    width, height = data[i], data[i + 1]
    print(f"icon {width}x{height}")
    i += 2 + width * height
