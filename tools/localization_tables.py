#!/usr/bin/env python3
"""Writes the game's text tables from content/localization/texts.json.

The key table "Localization/keys" holds, per row, the key and the id, each as UTF-8 bytes ended by
a zero byte; the table of a language ("Localization/" + its lower-cased name) holds one
zero-terminated text per row, in the key table's row order. No header, count or padding.

    texts.json: {"languages": ["English", ...],
                 "rows": [{"key": "Ui.Options.Title", "id": "ui_options_title",
                           "texts": {"English": "Options"}}, ...]}

Every row needs a text for every listed language. Keys and ids are unique and no string holds a
zero byte. Each table is written whole to a temporary file and renamed into place, so a reader
never sees half a table.
"""

import argparse
import json
import os
import sys


class TableError(Exception):
    pass


def _text(value, where):
    if not isinstance(value, str):
        raise TableError(f"{where} must be a string")
    if "\0" in value:
        raise TableError(f"{where} holds a zero byte")
    return value.encode("utf-8")


def build_tables(document):
    """The tables as {resource name: bytes}."""
    if not isinstance(document, dict):
        raise TableError("the texts file must hold an object")
    languages = document.get("languages")
    rows = document.get("rows")
    if not isinstance(languages, list) or not languages:
        raise TableError("'languages' must list at least one language")
    if not isinstance(rows, list):
        raise TableError("'rows' must be a list")
    for language in languages:
        if not isinstance(language, str) or not language.isalnum():
            raise TableError(f"language {language!r} is not a language name")
    if len(set(languages)) != len(languages):
        raise TableError("a language is listed twice")

    keys = bytearray()
    texts = {language: bytearray() for language in languages}
    seen_keys, seen_ids = set(), set()
    for index, row in enumerate(rows):
        where = f"row {index}"
        if not isinstance(row, dict):
            raise TableError(f"{where} must be an object")
        key = row.get("key")
        uid = row.get("id")
        key_bytes = _text(key, f"{where}: 'key'")
        id_bytes = _text(uid, f"{where}: 'id'")
        if not key or not uid:
            raise TableError(f"{where}: 'key' and 'id' must not be empty")
        if key in seen_keys:
            raise TableError(f"{where}: the key {key!r} is used twice")
        if uid in seen_ids:
            raise TableError(f"{where}: the id {uid!r} is used twice")
        seen_keys.add(key)
        seen_ids.add(uid)
        keys += key_bytes + b"\0" + id_bytes + b"\0"
        row_texts = row.get("texts")
        if not isinstance(row_texts, dict):
            raise TableError(f"{where} ({key}): 'texts' must be an object")
        for language in languages:
            if language not in row_texts:
                raise TableError(f"{where} ({key}): no {language} text")
            texts[language] += _text(row_texts[language], f"{where} ({key}): the {language} text") + b"\0"
        for language in row_texts:
            if language not in texts:
                raise TableError(f"{where} ({key}): {language!r} is not a listed language")

    tables = {"Localization/keys": bytes(keys)}
    for language, data in texts.items():
        tables["Localization/" + language.lower()] = bytes(data)
    return tables


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("texts", help="the texts file (JSON)")
    parser.add_argument("out", help="the resources folder the tables go under")
    arguments = parser.parse_args(argv)
    try:
        with open(arguments.texts, encoding="utf-8") as source:
            document = json.load(source)
        tables = build_tables(document)
    except (OSError, ValueError, TableError) as error:
        print(f"{arguments.texts}: {error}", file=sys.stderr)
        return 1
    for name, data in tables.items():
        write(os.path.join(arguments.out, *name.split("/")), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
