<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Made with care for people who sit a lot.</source>
        <translation>Fait avec soin pour celles et ceux qui restent beaucoup assis.</translation>
    </message>
    <message>
        <source>Kibu waving</source>
        <extracomment>read by a screen reader: the mascot, Kibu, waving</extracomment>
        <translation>Kibu qui fait coucou</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Voir le site</translation>
    </message>
    <message>
        <source>Share Kibu</source>
        <translation>Partager Kibu</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Could not open the website</source>
        <translation>Impossible d’ouvrir le site</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Could not copy the link</source>
        <translation>Impossible de copier le lien</translation>
    </message>
    <message>
        <source>The toolkit of Kibu&apos;s windows, tray and files</source>
        <translation>La boîte à outils des fenêtres, de l’icône et des fichiers de Kibu</translation>
    </message>
    <message>
        <source>Coroutines for Qt</source>
        <translation>Des coroutines pour Qt</translation>
    </message>
    <message>
        <source>JSON for Modern C++</source>
        <translation>Du JSON pour le C++ moderne</translation>
    </message>
    <message>
        <source>The checksum of the stats files</source>
        <translation>La somme de contrôle des fichiers de statistiques</translation>
    </message>
    <message>
        <source>The typeface, under the SIL Open Font License</source>
        <translation>La police de caractères, sous licence SIL Open Font License</translation>
    </message>
    <message>
        <source>Kibu is built with these libraries and fonts.</source>
        <translation>Kibu est fait avec ces bibliothèques et ces polices.</translation>
    </message>
    <message>
        <source>Kibu %1</source>
        <extracomment>%1 is the version text, e.g. &quot;Version 1.4.2 (17)&quot;</extracomment>
        <translation>Kibu %1</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Your story with Kibu starts with your first break.</source>
        <translation>Ton histoire avec Kibu commence avec ta première pause.</translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>Ensemble, on a fait %n pause, %1 de concentration, %2 d’eau.</numerusform>
            <numerusform>Ensemble, on a fait %n pauses, %1 de concentration, %2 d’eau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>Ensemble, on a fait %n pause, %1 de concentration.</numerusform>
            <numerusform>Ensemble, on a fait %n pauses, %1 de concentration.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kibu is a small desk companion that reminds you to stretch, rest your eyes and drink water. Everything stays on this computer: no accounts, no tracking.

Thank you for letting it look after you.</source>
        <translation>Kibu est un petit compagnon de bureau qui te rappelle de t’étirer, de reposer tes yeux et de boire de l’eau. Tout reste sur cet ordinateur&#xa0;: pas de compte, pas de pistage.

Merci de le laisser prendre soin de toi.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <extracomment>%1 names the licence(s), e.g. &quot;LGPL-3; GPL-2+&quot;</extracomment>
        <translation>Licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number (1.4.2)</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <extracomment>%1 is the version number (1.4.2), %2 the build number (17)</extracomment>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message>
        <source>Kibu break</source>
        <extracomment>Title of the windows that cover the other screens during a break</extracomment>
        <translation>Pause Kibu</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n exercice · %1</numerusform>
            <numerusform>%n exercices · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>Série de %n jour</numerusform>
            <numerusform>Série de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Se concentrer</translation>
    </message>
    <message>
        <source>Emergency skip used</source>
        <translation>Saut d’urgence utilisé</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>Encore %n saut d’urgence aujourd’hui</numerusform>
            <numerusform>Encore %n sauts d’urgence aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Screen reader name of the break screen</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <translation>Joli étirement&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>Saut d’urgence (encore %n)</numerusform>
            <numerusform>Saut d’urgence (encore %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>Clique encore pour utiliser un saut d’urgence</translation>
    </message>
    <message>
        <source>Skip locked</source>
        <translation>Passer&#xa0;: verrouillé</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <extracomment>%1 is the time until skipping unlocks, as minutes:seconds (4:05)</extracomment>
        <translation>Tu pourras passer dans %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the break time left, as minutes:seconds (4:05)</extracomment>
        <translation>Encore %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>%1 is the name of the next exercise</extracomment>
        <translation>Ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Turn time %1</source>
        <extracomment>Screen reader name of the exercise&apos;s countdown; %1 is minutes:seconds (0:30)</extracomment>
        <translation>Temps de l’exercice %1</translation>
    </message>
    <message>
        <source>Break time %1 left</source>
        <extracomment>Screen reader name of the break&apos;s countdown; %1 is minutes:seconds (4:05)</extracomment>
        <translation>Temps de pause restant %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <extracomment>Ends the break now, leaving its remaining exercises</extracomment>
        <translation>Passer la suite</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>Plus de saut d’urgence aujourd’hui</translation>
    </message>
</context>
<context>
    <name>CatchUp</name>
    <message>
        <source>You missed a break</source>
        <translation>Tu as manqué une pause</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>S’étirer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <extracomment>&quot;It&quot; is the break held back during a call; %1 is minutes:seconds until it starts (0:30)</extracomment>
        <translation>On l’a mise en attente le temps que tu sois dispo. Début dans %1.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>%1m</source>
        <extracomment>Focus time under an hour, short; %1 is the minutes (25m)</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Focus time in whole hours, short; %1 is the hours (2h)</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)</extracomment>
        <translation>%1&#xa0;h %2</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>An amount of water in millilitres; %1 is the number (1,250)</extracomment>
        <translation>%1&#xa0;ml</translation>
    </message>
    <message>
        <source>%1 L</source>
        <extracomment>An amount of water in litres; %1 is the number (1.5)</extracomment>
        <translation>%1&#xa0;L</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 that Kibu cannot read. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder and start Kibu again.</source>
        <extracomment>%1 is the problem found (&quot;Unsupported key type.&quot;), %2 the stats file&apos;s path, %3 a byte offset in it</extracomment>
        <translation>%1 Un bloc est peut-être corrompu. Le fichier de statistiques %2 contient, à l’octet %3, un bloc que Kibu ne peut pas lire. Kibu n’a pas modifié le fichier. Pour démarrer Kibu avec un historique vide à sa place, déplace le fichier hors de ce dossier et relance Kibu.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Kibu is already running (another Kibu process has %1 open). Only one Kibu can run at a time.</source>
        <extracomment>%1 is the path of a stats file</extracomment>
        <translation>Kibu est déjà lancé (un autre processus Kibu a ouvert %1). Un seul Kibu peut tourner à la fois.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unsupported key type.</source>
        <extracomment>Begins the damaged stats file message: a stored key of an unknown kind</extracomment>
        <translation>Type de clé non pris en charge.</translation>
    </message>
    <message>
        <source>Unsupported value type.</source>
        <extracomment>Begins the damaged stats file message: a stored value of an unknown kind</extracomment>
        <translation>Type de valeur non pris en charge.</translation>
    </message>
    <message>
        <source>Unsupported frame layout.</source>
        <extracomment>Begins the damaged stats file message: a record laid out in an unknown way</extracomment>
        <translation>Structure de bloc non prise en charge.</translation>
    </message>
    <message>
        <source>The stats file %1 is damaged at its start, so Kibu cannot read it. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder (keep it if you want to recover it later) and start Kibu again.</source>
        <extracomment>%1 is the path of the stats file</extracomment>
        <translation>Le fichier de statistiques %1 est endommagé dès le début, Kibu ne peut donc pas le lire. Kibu n’a pas modifié le fichier. Pour démarrer Kibu avec un historique vide à sa place, déplace le fichier hors de ce dossier (garde-le si tu veux le récupérer plus tard) et relance Kibu.</translation>
    </message>
    <message>
        <source>Could not repair %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de réparer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not keep the damaged end of %1 in %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>Impossible de conserver la fin endommagée de %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The box %1 has no integer key left</source>
        <extracomment>%1 is the name of a stats store (&quot;water_entries&quot;)</extracomment>
        <translation>La boîte %1 n’a plus de clé entière disponible</translation>
    </message>
    <message>
        <source>Could not compact box: Unexpected EOF.</source>
        <extracomment>The stats store ended early while it was being tidied up</extracomment>
        <translation>Impossible de compacter la boîte&#xa0;: fin de fichier inattendue.</translation>
    </message>
    <message>
        <source>Could not write to the box: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Impossible d’écrire dans la boîte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>Impossible de renommer %1 en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot use the preferences file %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a file path, %2 the reason, such as &quot;the folder /home/ana/.config/kibu is not writable&quot;</extracomment>
        <translation>impossible d’utiliser le fichier de préférences %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 a number of megabytes</extracomment>
        <translation>il dépasse %1&#xa0;Mo, bien plus que n’importe quel fichier de réglages</translation>
    </message>
    <message>
        <source>it holds JSON that is not an object of settings and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>il contient du JSON qui n’est pas un objet de réglages et ne peut pas être déplacé vers %1</translation>
    </message>
    <message>
        <source>it cannot be parsed and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>il est illisible et ne peut pas être déplacé vers %1</translation>
    </message>
    <message>
        <source>Kibu could not start: %1</source>
        <extracomment>Printed on the terminal; %1 is the reason</extracomment>
        <translation>Kibu n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kibu could not start</source>
        <extracomment>The start-up failure dialog&apos;s headline; the reason is shown under it</extracomment>
        <translation>Kibu n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path
----------
%1 is a folder path</extracomment>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot write the lock file in %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path</extracomment>
        <translation>impossible d’écrire le fichier de verrou dans %1</translation>
    </message>
    <message>
        <source>Kibu is already running (process %1) but does not answer; end that process and start Kibu again</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a process id</extracomment>
        <translation>Kibu est déjà lancé (processus %1) mais ne répond pas&#xa0;; arrête ce processus et relance Kibu</translation>
    </message>
    <message>
        <source>Kibu is already running but does not answer</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;</extracomment>
        <translation>Kibu est déjà lancé mais ne répond pas</translation>
    </message>
    <message>
        <source>cannot listen on %1: the path is too long</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file</extracomment>
        <translation>impossible d’écouter sur %1&#xa0;: le chemin est trop long</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file, %2 the system&apos;s reason</extracomment>
        <translation>impossible d’écouter sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>Launch at login could not be read; %1 is a file path, %2 the reason</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <extracomment>Launch at login could not be turned off; %1 is a file path</extracomment>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Launch at login could not be turned on; %1 is a file path, %2 the reason</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <extracomment>the reason shown when an action failed for a cause nobody named</extracomment>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Standing back extension</source>
        <translation>Extension du dos debout</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>Mains sur le bas du dos, penche-toi doucement en arrière et respire.</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>Inclinaisons du cou</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>Penche lentement la tête, l’oreille vers chaque épaule.</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Roulements d’épaules</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>Fais rouler tes épaules&#xa0;: en haut, en arrière, en bas.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>Ouverture de la poitrine</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>Joins les mains dans le dos et bombe le torse.</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>Étirement vers le haut</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>Grandis-toi bien haut, puis penche-toi doucement de chaque côté.</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>Flexion avant</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>Plie un peu les genoux et laisse pendre le haut du corps.</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>Marche sur place</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>Lève les genoux et balance les bras.</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pause des yeux</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>Regarde un point à environ 6 mètres et détends tes yeux.</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>Respiration profonde</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>Inspire sur quatre temps, expire sur six.</translation>
    </message>
</context>
<context>
    <name>EyeRest</name>
    <message>
        <source>Look at something far away</source>
        <translation>Regarde au loin</translation>
    </message>
    <message>
        <source>Thanks! Back to it.</source>
        <translation>Merci&#xa0;! On s’y remet.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <extracomment>Screen reader name of the eye-rest card</extracomment>
        <translation>Pause des yeux</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Ends this eye rest early</extracomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds left of the eye rest, short (20 s)</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>HeadsUp</name>
    <message>
        <source>Heads-up</source>
        <extracomment>Screen reader name of the card that announces a coming break</extracomment>
        <translation>Préavis</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Start now</source>
        <extracomment>Starts the break at once</extracomment>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <extracomment>%1 is the time until the break, as minutes:seconds (0:45)</extracomment>
        <translation>Pause dans %1</translation>
    </message>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>Termine ton idée, et on s’étire ensemble.</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <extracomment>The companion yawning, a sound rather than a word</extracomment>
        <translation>*bâââille*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>C’est bientôt l’heure...</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>Hum, ça fait combien de temps&#xa0;?</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>Oh. Un bon moment.</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>Belle lancée. Le café peut attendre une minute.</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>Longue séance de concentration...</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>Tes épaules sont d’accord.</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>La pause approche.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The settings file held something other than settings, so Kibu started with its default settings. The file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>Le fichier de réglages contenait autre chose que des réglages, Kibu a donc démarré avec ses réglages par défaut. Le fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Kibu started with its default settings. The damaged file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>Le fichier de réglages était illisible, Kibu a donc démarré avec ses réglages par défaut. Le fichier endommagé a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Find Settings any time in the system tray icon&apos;s menu.</source>
        <translation>Retrouve les Réglages à tout moment dans le menu de l’icône, dans la zone de notification.</translation>
    </message>
    <message>
        <source>Find Settings any time behind the gear in Kibu&apos;s window. Start Kibu again to bring the window back.</source>
        <translation>Retrouve les Réglages à tout moment sous l’engrenage de la fenêtre de Kibu. Relance Kibu pour rouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a focus or reminder length in minutes</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>Meet Kibu</source>
        <translation>Voici Kibu</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>Un petit compagnon qui travaille à tes côtés, pas un outil qui te sermonne.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Comment tu t’appelles&#xa0;?</translation>
    </message>
    <message>
        <source>Kibu likes greeting friends by name.</source>
        <translation>Kibu aime saluer ses amis par leur prénom.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>Tu aimes te concentrer combien de temps&#xa0;?</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>50 minutes, c’est un bon début. Tu pourras changer ça quand tu veux.</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Durée de concentration</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>Je dois être strict à quel point&#xa0;?</translation>
    </message>
    <message>
        <source>Break mode</source>
        <translation>Mode de pause</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Allowed</source>
        <extracomment>the launch-at-login button, before and after the system allowed it</extracomment>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Allowed. %1</source>
        <extracomment>read by a screen reader: %1 is the row&apos;s explanation below</extracomment>
        <translation>Autorisé. %1</translation>
    </message>
    <message>
        <source>Not allowed. %1</source>
        <translation>Non autorisé. %1</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>Eau et pause intelligente</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>Les deux sont facultatifs. Modifie-les quand tu veux dans les Réglages.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Rappels pour boire</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>Je te demanderai de temps en temps combien tu as bu, et je tiendrai le compte.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Me rappeler toutes les</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Pauses des yeux</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre les pauses, quelques secondes pour regarder au loin.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pause quand je m’absente</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Arrête le minuteur quand clavier et souris ne bougent plus.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Retenir les pauses pendant les appels</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Pas de pause étirements tant que ta caméra ou ton micro est allumé.</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <extracomment>a switch: a short warning card before each break</extracomment>
        <translation>Préavis</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>Un petit signal avant chaque pause.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Tout est prêt, %1</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>Ton système ne l’a pas autorisé. Tu peux réessayer dans les Réglages.</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>Comme ça, je suis prêt dès que tu te mets au travail.</translation>
    </message>
    <message>
        <source>Sounds good →</source>
        <translation>Ça marche →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <extracomment>the last card&apos;s button; %1 is the user&apos;s name</extracomment>
        <translation>C’est parti, %1&#xa0;! 🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Welcome to Kibu</source>
        <translation>Bienvenue dans Kibu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Kibu could not save your choices: %1. Please try again.</source>
        <extracomment>%1 is the reason the save failed</extracomment>
        <translation>Kibu n’a pas pu enregistrer tes choix&#xa0;: %1. Réessaie.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>Te rappelle de t’étirer et de faire des pauses.</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>T’encourage à boire de l’eau tout au long de la journée.</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>Se met en pause quand tu t’absentes ou que tu es en appel.</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>Garde tes séries et tes stats.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Passe ou reporte n’importe quelle pause, quand tu veux.</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Tu peux passer une fois une partie de la pause faite.</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Strict</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>On ne passe pas. Quelques sauts d’urgence par jour.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Break mode</source>
        <translation>Mode de pause</translation>
    </message>
    <message>
        <source>How strict should your buddy be about breaks?</source>
        <translation>Jusqu’où ton compagnon doit-il insister sur les pauses&#xa0;?</translation>
    </message>
    <message>
        <source>switching the break mode</source>
        <translation>changer de mode de pause</translation>
    </message>
    <message>
        <source>keeping the break mode</source>
        <translation>garder le mode de pause</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Passe ou reporte n’importe quelle pause, quand tu veux.</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Tu peux passer une fois une partie de la pause faite.</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>On ne passe pas. Quelques sauts d’urgence par jour.</translation>
    </message>
    <message>
        <source>saving the break mode</source>
        <translation>enregistrer le mode de pause</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a share of the break, e.g. &quot;50%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Skip unlocks after</source>
        <translation>Passer possible après</translation>
    </message>
    <message>
        <source>saving when skipping unlocks</source>
        <translation>enregistrer quand on peut passer</translation>
    </message>
    <message>
        <source>saving the emergency skips</source>
        <translation>enregistrer les sauts d’urgence</translation>
    </message>
    <message>
        <source>Emergency skips per day</source>
        <translation>Sauts d’urgence par jour</translation>
    </message>
    <message>
        <source>You skipped your last %1 breaks. Would %2 mode suit you better?</source>
        <extracomment>%1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium</extracomment>
        <translation>Tu as passé tes %1 dernières pauses. Le mode %2 te conviendrait mieux&#xa0;?</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>button; %1 is a break mode: Easy, Medium or Hard</extracomment>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>button; %1 is the current break mode: Easy, Medium or Hard</extracomment>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <extracomment>%1 is a percentage of the break&apos;s length, followed by the percent sign</extracomment>
        <translation>Passer possible après %1&#xa0;% de la pause</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>On les alterne pour que les pauses ne soient jamais répétitives.</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>an exercise&apos;s length in seconds, e.g. &quot;30s&quot;</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>saving the exercises</source>
        <translation>enregistrer les exercices</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>Comportement et apparence de l’appli.</translation>
    </message>
    <message>
        <source>Kibu greets you by name</source>
        <translation>Kibu te salue par ton prénom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>saving your name</source>
        <translation>enregistrer ton prénom</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>changing launch at login</source>
        <translation>modifier le lancement à la connexion</translation>
    </message>
    <message>
        <source>Show timer in system tray</source>
        <translation>Minuteur sur l’icône</translation>
    </message>
    <message>
        <source>Show the countdown when you hover over the tray icon.</source>
        <translation>Affiche le décompte au survol de l’icône de la zone de notification.</translation>
    </message>
    <message>
        <source>saving the tray timer</source>
        <translation>enregistrer le minuteur sur l’icône</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>Joue un doux carillon au début de chaque pause.</translation>
    </message>
    <message>
        <source>saving sounds</source>
        <translation>enregistrer les sons</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>appearance: follow the system&apos;s colour theme</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>saving the appearance</source>
        <translation>enregistrer l’apparence</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>Ton système n’a pas autorisé ce changement.</translation>
    </message>
    <message>
        <source>Start Kibu when you log in.</source>
        <translation>Démarre Kibu quand tu te connectes.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Strict</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Sections des réglages</translation>
    </message>
    <message>
        <source>storing launch at login</source>
        <translation>mémoriser le lancement à la connexion</translation>
    </message>
    <message>
        <source>Kibu could not finish %1: %2</source>
        <extracomment>%1 is what failed, e.g. &quot;saving the break mode&quot;; %2 the reason</extracomment>
        <translation>Kibu n’a pas pu %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a duration in minutes, e.g. &quot;25 min&quot;</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>a settings section in the sidebar</extracomment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a settings section: water reminders</extracomment>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>Pause intelligente</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>Ton compagnon ne t’embête pas pendant tes absences ou quand tu es occupé ailleurs.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pause quand je m’absente</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Un moment sans clavier ni souris compte comme une pause.</translation>
    </message>
    <message>
        <source>saving pause when away</source>
        <translation>enregistrer la pause en cas d’absence</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Retenir les pauses pendant les appels</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Attend la fin de ton appel. Une caméra ou un micro en marche compte comme un appel.</translation>
    </message>
    <message>
        <source>saving hold during calls</source>
        <translation>enregistrer la retenue pendant les appels</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Coupe tous les rappels jusqu’à ce que tu le désactives.</translation>
    </message>
    <message>
        <source>saving the away time</source>
        <translation>enregistrer le délai d’absence</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>Absence détectée après</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>Ta durée de concentration avant chaque pause étirements.</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a focus length chip that lets the user type their own number of minutes</extracomment>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Durée de concentration</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Perso (minutes)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>unit after the custom focus length field: minutes</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation>1 à 240</translation>
    </message>
    <message>
        <source>saving the focus length</source>
        <translation>enregistrer la durée de concentration</translation>
    </message>
    <message>
        <source>saving the break length</source>
        <translation>enregistrer la durée de la pause</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>Préavis d’une minute</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>Un petit signal avant le début de chaque pause.</translation>
    </message>
    <message>
        <source>saving the heads-up</source>
        <translation>enregistrer le préavis</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <extracomment>a daily goal of breaks; %1 is always 3 or more</extracomment>
        <translation>%1 pauses</translation>
    </message>
    <message>
        <source>saving the daily goal</source>
        <translation>enregistrer l’objectif quotidien</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>Objectif de pauses par jour</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Pauses des yeux</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre les pauses, quelques secondes pour regarder au loin.</translation>
    </message>
    <message>
        <source>saving eye rests</source>
        <translation>enregistrer les pauses des yeux</translation>
    </message>
    <message>
        <source>saving the eye-rest interval</source>
        <translation>enregistrer l’intervalle des pauses des yeux</translation>
    </message>
    <message>
        <source>Rest my eyes every</source>
        <translation>Reposer mes yeux toutes les</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>an eye rest&apos;s length in seconds, e.g. &quot;20 s&quot;</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>saving the eye-rest length</source>
        <translation>enregistrer la durée des pauses des yeux</translation>
    </message>
    <message>
        <source>Eye rest length</source>
        <translation>Durée de la pause des yeux</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>Entre 1 et 240</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>Une petite carte te demande de temps en temps combien tu as bu.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Rappels pour boire</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>Seulement quand le minuteur tourne.</translation>
    </message>
    <message>
        <source>saving water reminders</source>
        <translation>enregistrer les rappels pour boire</translation>
    </message>
    <message>
        <source>saving the reminder interval</source>
        <translation>enregistrer l’intervalle des rappels</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Me rappeler toutes les</translation>
    </message>
    <message>
        <source>saving the water goal</source>
        <translation>enregistrer l’objectif d’eau</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>unit after a water amount field: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Quick amount %1</source>
        <extracomment>%1 is the number of the quick amount field: 1, 2, 3</extracomment>
        <translation>Quantité rapide %1</translation>
    </message>
    <message>
        <source>saving a quick amount</source>
        <translation>enregistrer une quantité rapide</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>Entre 50 et 2000</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>Quantités rapides</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>saving the language</source>
        <translation>enregistrer la langue</translation>
    </message>
    <message>
        <source>Kibu will use this language after a restart</source>
        <translation>Kibu utilisera cette langue après un redémarrage</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a folder&apos;s path</extracomment>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a file&apos;s name, %2 the reason</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>a chart&apos;s label under today&apos;s bar, in place of the weekday</extracomment>
        <translation>Auj.</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>Objectif atteint. Ton dos te remercie&#xa0;!</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>Ton dos te remercie&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>%n jour d’affilée. Continue&#xa0;!</numerusform>
            <numerusform>%n jours d’affilée. Continue&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>On s’étire une première fois&#xa0;?</translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>On s’étire une première fois, %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>read by a screen reader for one bar: %1 is the day or month, %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water this week</source>
        <translation>Eau cette semaine</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>the water chart&apos;s range: the last seven days</extracomment>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>the water chart&apos;s range: this year, month by month</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Water chart range</source>
        <translation>Période du graphique d’eau</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>Eau cette année</translation>
    </message>
    <message>
        <source>Days that met the goal: %1</source>
        <translation>Jours à l’objectif atteint&#xa0;: %1</translation>
    </message>
    <message>
        <source>No water goal</source>
        <translation>Pas d’objectif d’eau</translation>
    </message>
    <message>
        <source>Water goal %1</source>
        <translation>Objectif d’eau %1</translation>
    </message>
    <message>
        <source>Export history to</source>
        <translation>Exporter l’historique vers</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Remplacer les fichiers&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>Ce dossier contient déjà %1. Le remplacer&#xa0;?</numerusform>
            <numerusform>Ce dossier contient déjà %1. Les remplacer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Save your history as CSV files</source>
        <translation>Enregistre ton historique en fichiers CSV</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pauses du jour</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>Concentration du jour</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>Pauses passées du jour</translation>
    </message>
    <message>
        <source>Eye rests today</source>
        <translation>Pauses des yeux du jour</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>Pauses cette semaine</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Eau aujourd’hui</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove today&apos;s last drink</source>
        <translation>Retirer le dernier verre du jour</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a card&apos;s label, %2 its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <extracomment>eye rests skipped today, e.g. &quot;2 skipped&quot;</extracomment>
        <translation>Passées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Eye rests today: %1, %2</source>
        <extracomment>read by a screen reader: %1 is how many eye rests were taken, %2 the &quot;%1 skipped&quot; text</extracomment>
        <translation>Pauses des yeux du jour&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <extracomment>%1 is this month&apos;s name, e.g. &quot;March streak&quot;</extracomment>
        <translation>Série de %1</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>Les jours remplis ont atteint l’objectif de pauses (%1).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>water drunk today against the goal, e.g. &quot;1,250 of 2,000 ml&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <extracomment>%1 is the streak&apos;s length, e.g. &quot;3 days&quot;</extracomment>
        <translation>Série d’hydratation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <extracomment>water cards today: %1 answered with a drink, %2 skipped</extracomment>
        <translation>Répondu&#xa0;: %1 · Passé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <extracomment>the last drink today: %1 is the amount (e.g. &quot;250 ml&quot;), %2 the time (e.g. &quot;14:05&quot;)</extracomment>
        <translation>Dernier&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>Rien de noté aujourd’hui</translation>
    </message>
    <message>
        <source>Could not undo the drink</source>
        <translation>Impossible d’annuler ce verre</translation>
    </message>
    <message>
        <source>History exported</source>
        <translation>Historique exporté</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason</extracomment>
        <translation>Échec de l’export&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StepAway</name>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes, short (90 min)</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>Coffee</source>
        <extracomment>a reason to step away, shown on a tile under its length</extracomment>
        <translation>Café</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>Balade ou courses</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>read by a screen reader for a tile: %1 is its length (e.g. &quot;15 min&quot;), %2 its name (e.g. &quot;Coffee&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>Déjeuner, courses ou balade&#xa0;? On met ton minuteur en pause et on repart à zéro à ton retour.</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Combien de temps</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Perso (minutes)</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>1 à 480</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>button: start stepping away (pauses the timer)</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Je m’absente</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a tile where the user types their own number of minutes</extracomment>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Choisir la durée</translation>
    </message>
    <message>
        <source>Enter 1 to 480 minutes</source>
        <translation>Entre 1 et 480 minutes</translation>
    </message>
    <message>
        <source>The timer is stopped, so there is nothing to pause. Start it first.</source>
        <translation>Le minuteur est arrêté, il n’y a rien à mettre en pause. Démarre-le d’abord.</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>Bonne pause&#xa0;!</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Ton minuteur redémarre à ton retour.</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>Déjà de retour</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>the captions under the timer&apos;s clock, e.g. &quot;24:59 until your next break&quot;</extracomment>
        <translation>à l’arrêt</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>avant ta prochaine pause</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>pause retenue</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>avant ta pause reportée</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>bon retour</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>en pause, aucune activité</translation>
    </message>
    <message>
        <source>away</source>
        <translation>absence</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>joli étirement&#xa0;!</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>pause étirements</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>pause en attente</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <extracomment>the current break mode (how strict breaks are)</extracomment>
        <translation>Mode Souple</translation>
    </message>
    <message>
        <source>Medium mode</source>
        <translation>Mode Moyen</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Mode Strict</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a label such as &quot;Breaks today&quot;, %2 its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the timer&apos;s main button</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Faire une pause</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Je m’absente</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pauses du jour</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>a label under today&apos;s focus time, e.g. &quot;5h 20m&quot;</extracomment>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Day streak</source>
        <extracomment>a label under a number of days in a row</extracomment>
        <translation>Jours d’affilée</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a label under the water drunk today, e.g. &quot;1.5 L&quot;</extracomment>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Prêt quand tu l’es, %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>a button that opens a menu of more actions</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>À propos de Kibu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>On hold</source>
        <extracomment>Tray title while the break waits for the end of a call or of typing</extracomment>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <extracomment>Tray title; %1 is the snooze time left, as minutes:seconds (4:05)</extracomment>
        <translation>Reportée %1</translation>
    </message>
    <message>
        <source>Hi!</source>
        <extracomment>Tray title when the user is back from an absence</extracomment>
        <translation>Coucou&#xa0;!</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Tray title: the timer is paused</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Away %1</source>
        <extracomment>Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)</extracomment>
        <translation>Absence %1</translation>
    </message>
    <message>
        <source>Done!</source>
        <extracomment>Tray title: the break is over</extracomment>
        <translation>Fini&#xa0;!</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Tray title during a break (a noun)</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <extracomment>Tray title: a missed break is offered again</extracomment>
        <translation>On s’étire&#xa0;?</translation>
    </message>
    <message>
        <source>DND</source>
        <extracomment>Tray title while Do Not Disturb is on: short for &quot;Do Not Disturb&quot;</extracomment>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <extracomment>Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)</extracomment>
        <translation>%1 · Ne pas déranger</translation>
    </message>
    <message>
        <source>Kibu · %1</source>
        <extracomment>The tray icon&apos;s tooltip; %1 is the tray title (&quot;4:05&quot;, &quot;Paused&quot;)</extracomment>
        <translation>Kibu · %1</translation>
    </message>
    <message>
        <source>Step away</source>
        <extracomment>Submenu: leave the desk for a while, the timer waits</extracomment>
        <translation>Je m’absente</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Step away for this long</extracomment>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Step away for a time the user types in</extracomment>
        <translation>Autre durée…</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops the focus timer</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the focus timer</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Resumes the paused focus timer</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Pauses the focus timer</extracomment>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Faire une pause</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>À propos de Kibu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>Opens the statistics screen</extracomment>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <source>ml</source>
        <extracomment>Unit after the typed amount: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Amount in ml</source>
        <translation>Quantité en ml</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed amount of water as a drink</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Could not save that drink. Please try again.</source>
        <translation>Impossible d’enregistrer ce verre. Réessaie.</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Opens a field to type another amount of water than the preset ones</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>Water drunk today against the day&apos;s goal: %1 is a number (1,250), %2 an amount with its unit (2,000 ml)</extracomment>
        <translation>%1 sur %2 aujourd’hui</translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message>
        <source>a moment</source>
        <extracomment>How long the user was away, less than a minute; fills &quot;You were away for %1, ...&quot;</extracomment>
        <translation>un instant</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long the user was away; fills &quot;You were away for %1, ...&quot;. English: &quot;1 minute&quot; / &quot;%n minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Bon retour&#xa0;!</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <extracomment>{name} is the user&apos;s name; keep it as it is</extracomment>
        <translation>Bon retour, {name}&#xa0;!</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Se concentrer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <extracomment>%1 is how long the user was away: &quot;a moment&quot; or &quot;%n minutes&quot;</extracomment>
        <translation>Après %1 d’absence, on a arrêté ton minuteur et compté ça comme une pause.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Time for some water?</source>
        <extracomment>the water card&apos;s question</extracomment>
        <translation>Un petit verre d’eau&#xa0;?</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <extracomment>the water card&apos;s question to a user with a name: keep {name} as it is, it becomes the name</extracomment>
        <translation>Un petit verre d’eau, {name}&#xa0;?</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <extracomment>said when a break is done</extracomment>
        <translation>Joli étirement&#xa0;!</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <extracomment>said to a user with a name when a break is done: keep {name} as it is, it becomes the name</extracomment>
        <translation>Joli étirement, {name}&#xa0;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
