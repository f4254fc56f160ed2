#!/usr/bin/env python3
"""Prints a text of Kibu as a shipped language says it, from its translation file.

usage: ts_text.py TS_FILE CONTEXT SOURCE   (the first form of a count)
The end-to-end checks look for the translated text without writing any language into them.
"""
import sys
import xml.etree.ElementTree as ET

path, context, source = sys.argv[1:4]
for ctx in ET.parse(path).getroot().iter("context"):
    if ctx.findtext("name") != context:
        continue
    for message in ctx.iter("message"):
        if message.findtext("source") != source or message.find("comment") is not None:
            continue
        translation = message.find("translation")
        forms = translation.findall("numerusform")
        text = forms[0].text if forms else translation.text
        if text and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
            print(text)
            sys.exit(0)
print(f"no finished translation of {context}/{source!r} in {path}", file=sys.stderr)
sys.exit(1)
