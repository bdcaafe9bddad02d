#!/usr/bin/env python3
"""Holds the translations to the program's texts.

Runs scripts/update-translations.sh into a scratch folder, so that lupdate
finds every text the sources mark now, and compares: a text of the program
that a translation lacks (added without a translation) or a translation of a
text the program no longer has fails, named. Then checks each committed .ts:
every message translated, the same %1 .. %9 in the translation as in the text
(a value lost or invented otherwise), a file dialog filter's patterns kept,
English free of Chinese, and a Traditional Chinese text the same as its
English source only where the translator noted it is kept as the window has
always shown it.

usage: check_translations.py SOURCE_ROOT SCRATCH_DIR
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

KEPT_NOTE = "kept as the window has always shown it"
CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
PLACEHOLDER = re.compile(r"%[1-9]")


def messages(path):
    """{(context, source): (translation element, translator comment)}"""
    found = {}
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            comment = message.findtext("translatorcomment") or ""
            found[(name, message.findtext("source"))] = (message.find("translation"), comment)
    return found


def describe(key):
    return f"{key[0]}: {key[1]!r}"


def check_file(path, language, faults):
    for key, (translation, comment) in messages(path).items():
        context, source = key
        text = translation.text or ""
        where = f"{os.path.basename(path)}: {describe(key)}"
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
            faults.append(f"{where} is not translated")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            faults.append(f"{where}: the translation {text!r} has other values (%1 ...) than the text")
        if context == "FileDialog" and text.split("|")[1::2] != source.split("|")[1::2]:
            faults.append(f"{where}: the translation {text!r} changes the file patterns")
        if language == "en" and CJK.search(text):
            faults.append(f"{where}: the English translation {text!r} is not English")
        if language == "zh_TW" and text == source and not CJK.search(source) and comment != KEPT_NOTE:
            faults.append(f"{where} is left in English (note '{KEPT_NOTE}' if it is to stay)")


def main():
    root, scratch = sys.argv[1], sys.argv[2]
    subprocess.run(["bash", os.path.join(root, "scripts", "update-translations.sh"), "--into", scratch],
                   check=True)
    faults = []
    committed_dir = os.path.join(root, "translations")
    names = sorted(n for n in os.listdir(committed_dir) if n.endswith(".ts"))
    if not names:
        faults.append("no translations in translations/")
    for name in names:
        committed = messages(os.path.join(committed_dir, name))
        current = messages(os.path.join(scratch, name))
        for key in sorted(current.keys() - committed.keys()):
            faults.append(f"{name}: {describe(key)} is a text of the program without a translation "
                          "(run scripts/update-translations.sh and translate it)")
        for key in sorted(committed.keys() - current.keys()):
            faults.append(f"{name}: {describe(key)} is no longer a text of the program "
                          "(run scripts/update-translations.sh)")
        language = ET.parse(os.path.join(committed_dir, name)).getroot().get("language")
        check_file(os.path.join(committed_dir, name), language, faults)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(names)} translations cover every text of the program")


if __name__ == "__main__":
    main()
