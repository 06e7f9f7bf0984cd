#!/usr/bin/env bash
# The engine names things in its own words. This fails when a retired name or string (the
# vocabulary of another engine's public interface, which our code once borrowed) comes back
# anywhere in the tree: code, comments, tests, docs and assets.
set -u
root=${1:-.}
cd "$root" || exit 2
self=tests/vocabulary.sh

words=(
  Awake OnEnable OnDisable LateUpdate FixedUpdate OnDestroy OnTriggerEnter OnApplicationQuit OnGUI
  StartCoroutine StopCoroutine StopAllCoroutines WaitForSeconds WaitForSecondsRealtime WaitUntil
  WaitWhile Instantiate DontDestroyOnLoad AddComponent GetComponent GetComponents
  GetComponentInChildren GetComponentsInChildren GetComponentInParent FindObjectOfType
  FindObjectsOfType SceneManager LoadScene ScreenPointToRay RectTransform CanvasGroup MeshFilter
  MeshRenderer SkinnedMeshRenderer SpriteRenderer TextMesh Texture2D Color32 Matrix4x4 RaycastHit
  GUIStyle RawImage Selectable AnimationCurve LineRenderer RigidbodyConstraints
  ScaleWithScreenSize MatchWidthOrHeight ConstantPixelSize TextureImporter
  _Glossiness _Metallic _EmissionColor _Mode _Cutoff
)
# Callbacks whose names are ordinary words elsewhere: caught where they override the engine's.
forms=(
  'void (Start|Update)\(\) (override|final)'
  'virtual void (Start|Update)\(\)'
  'Unlit/' 'Sprites/Default' 'UI/Default' '[A-Za-z">]\(Clone\)'
  'C#' 'other engines'
)

pattern="\\b($(IFS='|'; echo "${words[*]}"))\\b|$(IFS='|'; echo "${forms[*]}")"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files --cached --others --exclude-standard; }
else
  files() { find . -type f -not -path './.git/*' -not -path './build*' | sed 's|^\./||'; }
fi

hits=$(files | grep -vx -e "$self" | while IFS= read -r f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
  xargs -0 -r grep -InE -- "$pattern" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "vocabulary: retired engine names are back (use the engine's own names):"
  echo "$hits" | head -n 40
  exit 1
fi
echo "vocabulary: ok"
