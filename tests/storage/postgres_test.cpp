// A base on a server: trouble on the line, rights, versions, other stations, and how many trips a
// road takes. What every store must do is the matter of the conformance suite.

#include "storage/postgres.h"

#include <gtest/gtest.h>

#include <thread>

#include "data/citem.h"
#include "data/db.h"
#include "data/layouts/fichiers.h"
#include "data/layouts/recherches.h"
#include "data/poste.h"
#include "essai.h"
#include "storage/adresse.h"
#include "storage/ouvrir.h"
#include "storage/postgres_erreur.h"
#include "support/enfant.h"
#include "support/relais.h"
#include "support/serveur.h"

namespace {

using essai::etat;
using essai::refus;
using storage::PostgresStorage;

using support::Attendre;
using support::Lancer;

class Postgres : public testing::Test {
 protected:
  Postgres() { PostgresStorage::Creer(adresse_, poste_)->Put("CONTRAT", "0", "a"); }
  std::unique_ptr<PostgresStorage> Ouvrir(int attenteMs = 5000) {
    return PostgresStorage::Ouvrir(adresse_, poste_, {attenteMs});
  }
  std::string Sql(const std::string& sql) { return serveur_.Sql(adresse_, sql); }
  // The same base for another account.
  std::string AdresseDe(const std::string& compte) const {
    std::string adresse = adresse_;
    return adresse.replace(adresse.find("essai@"), 5, compte);
  }

  support::Serveur& serveur_ = support::Serveur::Commun();
  data::PosteFixe poste_{21511};
  std::string adresse_ = serveur_.NouvelleBase();
};

TEST(Adresse, NoPasswordIsShownOrKept_postgres) {
  const struct {
    const char* base;
    const char* montre;
  } cas[] = {
      {"a.contrats", "a.contrats"},
      {"postgresql://rose:p%40ss@serveur:5433/contrats?sslmode=require&sslpassword=x",
       "postgresql://rose@serveur:5433/contrats?sslmode=require"},
      {"postgres://serveur/contrats?password=secret", "postgresql://serveur/contrats"},
      {"host=/run/x dbname=contrats user=rose password=secret",
       "postgresql://rose@/contrats?host=/run/x"},
      {"dbname=contrats password='sec ret", "postgresql://…"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(storage::sansMotDePasse(c.base), c.montre);
    EXPECT_EQ(storage::estAdresseServeur(c.base), std::string(c.base) != "a.contrats") << c.base;
  }
}

TEST(ErreurServeur, EachStateHasItsSentence_postgres) {
  const struct {
    const char* etat;
    const char* numero;
    const char* suite;
  } cas[] = {
      {"53100", "DisquePlein", "le disque du serveur est plein. Cette écriture n'est pas faite"},
      {"25006", "LectureSeule", "le serveur n'accepte que des lectures"},
      {"42501", "LectureSeule", "ce compte n'a pas le droit"},
      {"28000", "EntreeSortie", "le serveur refuse ce compte ou son mot de passe"},
      {"53300", "Occupe", "le serveur a déjà tous les postes"},
      {"57P03", "EntreeSortie", "le serveur s'arrête ou démarre"},
      {"55P03", "Occupe", "un autre poste garde ces articles"},
      {"XX001", "Endommage", "la base du serveur est endommagée"},
      {"99999", "EntreeSortie", "le serveur ne répond pas comme il faut (quoi, 99999)"},
  };
  for (const auto& c : cas) {
    const auto erreur =
        storage::erreurServeur(c.etat, "quoi", "postgresql://s/c", {"Lecture", "CONTRAT", "1"});
    EXPECT_EQ(essai::nom(erreur.Numero()), c.numero) << c.etat;
    const std::string debut =
        "Lecture de l'article « 1 » du fichier CONTRAT impossible dans « postgresql://s/c » : ";
    EXPECT_TRUE(std::string(erreur.what()).starts_with(debut + c.suite)) << erreur.what();
  }
}

TEST_F(Postgres, WhoCannotOpenIsToldWhy) {
  Sql("GRANT contrats_consultation TO secret");
  const auto ouvrir = [&](const std::string& adresse) {
    std::string message;
    const std::string numero =
        refus([&] { PostgresStorage::OuvrirEnLecture(adresse, poste_); }, &message);
    EXPECT_EQ(message.find("sesame"), std::string::npos) << message;
    message = message.substr(0, message.find(". "));
    return numero + (message.empty() ? "" : ": " + message.substr(message.find(" : ") + 3));
  };
  EXPECT_EQ(ouvrir(AdresseDe("secret:sesame")), "rien");
  EXPECT_EQ(ouvrir(AdresseDe("secret:sesames")),
            "EntreeSortie: le serveur refuse ce compte ou son mot de passe");
  EXPECT_EQ(ouvrir(AdresseDe("secret")),
            "EntreeSortie: le serveur refuse ce compte ou son mot de passe");
  EXPECT_EQ(ouvrir(AdresseDe("personne")),
            "EntreeSortie: le serveur refuse ce compte ou son mot de passe");
  EXPECT_EQ(ouvrir("postgresql://a:sesame@/b?host=/nulle/part"),
            "EntreeSortie: aucun serveur ne répond à cette adresse");
  EXPECT_EQ(ouvrir(serveur_.Adresse("absente")),
            "PasUneBase: il n'y a pas de base de contrats à cette adresse");
  EXPECT_EQ(ouvrir(serveur_.NouvelleBase()),
            "PasUneBase: il n'y a pas de base de contrats à cette adresse");
  Sql("UPDATE contrats.etat SET version = 99");
  EXPECT_EQ(ouvrir(adresse_),
            "VersionInconnue: elle vient d'une version plus récente de ce programme");
}

// The server itself refuses, whatever the program.
TEST_F(Postgres, ConsultationReadsAndWritesNothing) {
  Sql("DROP ROLE IF EXISTS rose; CREATE ROLE rose LOGIN IN ROLE contrats_consultation");
  const auto rose = PostgresStorage::Ouvrir(AdresseDe("rose"), poste_);
  EXPECT_EQ(etat(*rose), "CONTRAT[0=a]");
  EXPECT_EQ(refus([&] { rose->Put("CONTRAT", "0", "b"); }), "LectureSeule CONTRAT 0");
  EXPECT_EQ(refus([&] { rose->Erase("CONTRAT", "0"); }), "LectureSeule CONTRAT 0");
  EXPECT_EQ(refus([&] { rose->EnUnBloc([&] { rose->Put("PAYS", "1", "b"); }); }),
            "LectureSeule PAYS 1");
  EXPECT_EQ(etat(*rose), "CONTRAT[0=a]");
  Sql("GRANT contrats_complet TO rose");
  rose->Put("CONTRAT", "0", "b");
  Sql("ALTER ROLE rose SET default_transaction_read_only = on");
  EXPECT_EQ(
      refus([&] { PostgresStorage::Ouvrir(AdresseDe("rose"), poste_)->Put("CONTRAT", "0", "c"); }),
      "LectureSeule CONTRAT 0");
  const auto lecteur = PostgresStorage::OuvrirEnLecture(adresse_, poste_);
  EXPECT_EQ(refus([&] { lecteur->Put("CONTRAT", "0", "c"); }), "LectureSeule CONTRAT 0");
  EXPECT_EQ(etat(*lecteur), "CONTRAT[0=b]");
  Sql("DROP ROLE rose");
}

// From the tables before the indexes, by two stations at once.
TEST_F(Postgres, AnOlderBaseIsMovedForwardOnce) {
  Ouvrir()->Put("CIVILAIDANT", "00001", data::CItem("MME\x1eMartin\x1eRose").Text());
  Sql("DROP TABLE contrats.entree; UPDATE contrats.etat SET version = 1, signature = 0");
  EXPECT_EQ(refus([&] { PostgresStorage::OuvrirEnLecture(adresse_, poste_); }), "VersionInconnue");
  const pid_t autres[] = {Lancer([&] { Ouvrir(); }), Lancer([&] { Ouvrir(); })};
  for (const pid_t autre : autres) EXPECT_EQ(Attendre(autre), 0);
  std::string ecarts;
  EXPECT_TRUE(Ouvrir()->VerifierIndex([&](const storage::Dommage& d) { ecarts += d.message; }));
  EXPECT_EQ(ecarts, "");
  EXPECT_EQ(Sql("SELECT version FROM contrats.etat"), "2");
  EXPECT_EQ(Sql("SELECT count(*) FROM contrats.entree"), "1");
}

TEST_F(Postgres, IndexesOfAnotherProgramAreNotTrusted) {
  const data::Chemin liens{&data::IndexTenus[0], data::KeyRange::Une("00001009")};
  data::CItem contrat;
  contrat.Set(data::Contrat::CongesReportesSur, "00001009");
  const auto store = Ouvrir();
  const auto lies = [&] {
    std::string cles;
    const bool index = store->ScanChemins("CONTRAT", {liens}, [&](std::string_view cle, auto) {
      essai::ajouter(cles, cle);
      return true;
    });
    EXPECT_EQ(store->Compter("CONTRAT", liens, 9).has_value(), index);
    return index ? cles : "sans";
  };
  store->Put("CONTRAT", "00001001", contrat.Text());
  EXPECT_EQ(lies(), "00001001");
  Sql("UPDATE contrats.etat SET signature = 5");
  EXPECT_EQ(lies(), "sans");
  store->Put("CONTRAT", "00001002", contrat.Text());
  EXPECT_EQ(Sql("SELECT signature FROM contrats.etat"), "0");
  Ouvrir();
  EXPECT_EQ(lies(), "00001001 00001002");
  Sql("DELETE FROM contrats.entree WHERE cle = '00001002'");
  Sql("INSERT INTO contrats.entree VALUES(0, '00001009', '00001003'), (99, 'x', 'y')");
  std::string ecarts;
  store->VerifierIndex(
      [&](const storage::Dommage& d) { essai::ajouter(ecarts, d.cle.empty() ? "?" : d.cle); });
  EXPECT_EQ(ecarts, "00001003 00001002 ?");
  store->RefaireIndex();
  EXPECT_EQ(lies(), "00001001 00001002");
}

TEST_F(Postgres, WhatDoesNotReadBackIsTold) {
  const auto store = Ouvrir();
  store->Put("CONTRAT", "0", "b");
  Sql("UPDATE contrats.article SET texte = 'c'; UPDATE contrats.ancien SET texte = 'c'");
  std::string texte;
  EXPECT_EQ(refus([&] { store->Get("CONTRAT", "0", texte); }), "Endommage CONTRAT 0");
  EXPECT_EQ(refus([&] { store->Historique("CONTRAT", "0"); }), "Endommage CONTRAT 0");
  std::string dommages;
  store->Verifier([&](const storage::Dommage& d) { dommages += d.message + " "; });
  EXPECT_EQ(dommages,
            "L'article « 0 » du fichier CONTRAT ne se relit pas tel qu'il a été écrit. "
            "L'ancien texte 1 de l'article « 0 » du fichier CONTRAT ne se relit pas tel qu'il a "
            "été écrit. ");
}

TEST_F(Postgres, ALineCutBetweenTwoActsIsMadeAnewInSilence) {
  const auto store = Ouvrir();
  std::string texte;
  const std::function<void()> actes[] = {
      [&] { EXPECT_TRUE(store->Get("CONTRAT", "0", texte)); },
      [&] { store->Put("CONTRAT", "0", "b"); },
      [&] { EXPECT_EQ(etat(*store), "CONTRAT[0=b]"); },
      [&] { store->EnUnBloc([&] { store->Put("CONTRAT", "0", "c"); }); },
      [&] { EXPECT_TRUE(store->Erase("CONTRAT", "0")); },
      [&] { EXPECT_EQ(store->Historique("CONTRAT", "0").size(), 3U); },
  };
  for (const auto& acte : actes) {
    serveur_.CouperTout();
    acte();
  }
}

TEST_F(Postgres, ALineCutInABlockLeavesNothingOfIt) {
  const auto store = Ouvrir();
  for (const bool lecture : {false, true}) {
    std::string message;
    EXPECT_EQ(refus(
                  [&] {
                    store->EnUnBloc([&] {
                      store->Put("CONTRAT", "0", "b");
                      std::string texte;
                      store->Get("CONTRAT", "0", texte);
                      serveur_.CouperTout();
                      // The old way of the screens: an error passes, the next step goes on.
                      try {
                        if (lecture) store->Get("CONTRAT", "0", texte);
                      } catch (const data::StoreError&) {
                      }
                      store->Put("CONTRAT", "1", "c");
                    });
                  },
                  &message),
              "EntreeSortie");
    EXPECT_NE(message.find("rien de cette écriture n'est fait"), std::string::npos) << message;
    EXPECT_EQ(etat(*store), "CONTRAT[0=a]");
  }
  store->EnUnBloc([&] { store->Put("CONTRAT", "0", "b"); });
  EXPECT_EQ(essai::anciens(*store, "CONTRAT", "0"), "1:a");
}

// The server did the write, and the line broke before it could say so.
TEST_F(Postgres, AnAnswerThatIsLostIsNoWriteThatIsLost) {
  support::TempDir ici;
  const std::size_t hote = adresse_.find("host=") + 5;
  support::Relais relais(ici.Dossier().string(), adresse_.substr(hote), {});
  const auto store =
      PostgresStorage::Ouvrir(adresse_.substr(0, hote) + ici.Dossier().string(), poste_);
  int tours = 0;
  data::Route route(*store);
  store->EnUnBloc([&] {
    ++tours;
    store->Put("CONTRAT", "0", "b");
    store->Put("PAYS", "1", "p");
    route.AnnoncerSuite({{"PAYS", {"1"}, {}}});
    relais.PerdreLaReponse();
  });
  EXPECT_EQ(tours, 1);
  relais.PerdreLaReponse();
  store->Put("CONTRAT", "0", "c");
  EXPECT_EQ(etat(*store), "CONTRAT[0=c] PAYS[1=p]");
  EXPECT_EQ(essai::anciens(*store, "CONTRAT", "0"), "1:a 2:b");
  const std::function<void()> actes[] = {
      [&] { store->EnUnBloc([&] { store->Put("CONTRAT", "0", "d"); }); },
      [&] { store->Put("CONTRAT", "0", "d"); },
  };
  relais.PerdreLaReponse(true);
  std::string message;
  EXPECT_EQ(refus([&] { actes[0](); }, &message), "EntreeSortie");
  EXPECT_NE(message.find("on ne sait pas si cette écriture est faite"), std::string::npos)
      << message;
  EXPECT_EQ(refus([&] { actes[1](); }), "EntreeSortie CONTRAT 0");
  const auto autre = Ouvrir();
  EXPECT_EQ(etat(*autre), "CONTRAT[0=d] PAYS[1=p]");
}

TEST_F(Postgres, AServerThatIsDownIsToldAndFoundAgain) {
  const auto store = Ouvrir();
  serveur_.Arreter();
  std::string texte;
  std::string message;
  EXPECT_EQ(refus([&] { store->Get("CONTRAT", "0", texte); }, &message), "EntreeSortie CONTRAT 0");
  EXPECT_NE(message.find("aucun serveur ne répond à cette adresse"), std::string::npos) << message;
  EXPECT_EQ(refus([&] { store->Put("CONTRAT", "0", "b"); }), "EntreeSortie CONTRAT 0");
  EXPECT_EQ(refus([&] { store->EnUnBloc([&] { store->Put("CONTRAT", "0", "b"); }); }),
            "EntreeSortie");
  serveur_.Demarrer();
  EXPECT_EQ(etat(*store), "CONTRAT[0=a]");
  const auto enPleinBloc = [&] {
    store->Put("CONTRAT", "0", "b");
    serveur_.Arreter();
    store->Get("CONTRAT", "0", texte);
  };
  EXPECT_EQ(refus([&] { store->EnUnBloc(enPleinBloc); }, &message), "EntreeSortie");
  EXPECT_NE(message.find("rien de cette écriture n'est fait"), std::string::npos) << message;
  serveur_.Demarrer();
  EXPECT_EQ(etat(*store), "CONTRAT[0=a]");
}

TEST_F(Postgres, StationsWaitForEachOtherAndLoseNothing) {
  constexpr int kPostes = 4;
  constexpr int kTours = 40;
  std::vector<pid_t> postes;
  for (int p = 0; p < kPostes; ++p) {
    postes.push_back(Lancer([&, p] {
      const auto store = Ouvrir(60000);
      for (int i = 0; i < kTours; ++i) {
        store->Put("CONTRAT", std::to_string(p) + "-" + std::to_string(i), "t");
        // A counter, read and written back in one block: no two stations may see the same.
        store->EnUnBloc([&] {
          std::string compte = "0";
          store->Get("COMPTEUR", "1", compte);
          store->Put("COMPTEUR", "1", std::to_string(std::stoi(compte) + 1));
        });
      }
    }));
  }
  for (const pid_t poste : postes) EXPECT_EQ(Attendre(poste), 0);
  const auto store = Ouvrir();
  std::string compte;
  store->Get("COMPTEUR", "1", compte);
  EXPECT_EQ(compte, std::to_string(kPostes * kTours));
  EXPECT_EQ(store->Historique("COMPTEUR", "1").size(), kPostes * kTours - 1U);
  EXPECT_EQ(store->Fichiers().back().articles, 1 + kPostes * kTours);
}

TEST_F(Postgres, AKilledStationLosesNothingAcknowledged) {
  const pid_t enfant = Lancer([&] {
    const auto store = Ouvrir();
    for (int i = 1; i <= 30; ++i) store->Put("CONTRAT", "0", std::to_string(i));
    store->EnUnBloc([&] {
      for (int i = 0; i < 3000; ++i) store->Put("TABLES", std::to_string(i), "t");
      raise(SIGKILL);
    });
  });
  EXPECT_TRUE(WIFSIGNALED(Attendre(enfant)));
  const auto store = Ouvrir();
  EXPECT_EQ(etat(*store), "CONTRAT[0=30]");
  EXPECT_EQ(store->Historique("CONTRAT", "0").size(), 30U);
}

// Another station gets in between each first attempt.
TEST_F(Postgres, ABlockIsRunAgainFromItsBeginning) {
  const auto store = Ouvrir();
  const auto autre = Ouvrir();
  int essais = 0;
  store->EnUnBloc([&] {
    std::string texte;
    store->Get("CONTRAT", "0", texte);
    if (++essais < 3) autre->Put("CONTRAT", "0", "autre" + std::to_string(essais));
    store->Put("CONTRAT", "0", texte + "+");
  });
  EXPECT_EQ(etat(*store), "CONTRAT[0=autre2+]");
  EXPECT_EQ(essai::anciens(*store, "CONTRAT", "0"), "1:a 2:autre1 3:autre2");
}

TEST_F(Postgres, WhatIsAnnouncedTakesOneTrip) {
  const auto store = Ouvrir();
  store->EnUnBloc([&] {
    for (int i = 100; i < 200; ++i) store->Put("CONTRAT", std::to_string(i), "c");
    for (int i = 1; i < 10; ++i) store->Put("PAYS", std::to_string(i), "p");
  });
  std::string texte;
  const auto voyages = [&](const std::function<void()>& acte) {
    const long avant = store->Voyages();
    acte();
    return store->Voyages() - avant;
  };
  const auto lireTout = [&] {
    for (int i = 1; i < 20; ++i) {
      EXPECT_EQ(store->Get("PAYS", std::to_string(i), texte), i < 10);
    }
    EXPECT_TRUE(store->Get("CONTRAT", "150", texte));
    EXPECT_FALSE(store->Get("CONTRAT", "1500", texte));
    int vus = 0;
    store->Scan("CONTRAT", data::KeyRange::Prefixe("15"), [&](auto, auto) { return ++vus > 0; });
    EXPECT_EQ(vus, 10);
  };
  EXPECT_EQ(voyages(lireTout), 22);
  EXPECT_EQ(voyages([&] {
              data::Route route(*store);
              std::vector<std::string> cles;
              for (int i = 1; i < 20; ++i) cles.push_back(std::to_string(i));
              route.Annoncer({{"PAYS", cles, {}}, {"CONTRAT", {}, {data::KeyRange::Prefixe("1")}}});
              lireTout();
              lireTout();
            }),
            1);
  EXPECT_EQ(voyages(lireTout), 22);  // nothing outlives the road
  // What is written in the road is read back as written, and a block sees its own state.
  const auto autre = Ouvrir();
  data::Route route(*store);
  route.Annoncer({{"PAYS", {"1", "2", "3"}, {}}});
  store->Put("PAYS", "1", "q");
  store->Get("PAYS", "1", texte);
  EXPECT_EQ(texte, "q");
  autre->Put("PAYS", "2", "autre");
  store->Get("PAYS", "2", texte);
  EXPECT_EQ(texte, "p");
  store->EnUnBloc([&] { store->Get("PAYS", "2", texte); });
  EXPECT_EQ(texte, "autre");
  EXPECT_EQ(voyages([&] {
              store->EnUnBloc([&] {
                for (const char* cle : {"1", "2", "3"}) store->Put("PAYS", cle, "r");
              });
            }),
            1);
}

// The decision to write and the write are one transaction, and two trips with what follows it.
TEST_F(Postgres, WhatIsReadForABlockBelongsToIt) {
  const auto store = Ouvrir();
  const auto autre = Ouvrir();
  const struct {
    const char* nom;
    std::function<void()> entre;  // between the reads and the block
    std::string lus;              // by each run of the block
    long voyages;
  } cas[] = {
      {"alone", [] {}, " a", 2},
      {"another station wrote", [&] { autre->Put("CONTRAT", "0", "b"); }, " a b", 4},
      {"a question", [&] { data::Route::Interrompre(), autre->Put("CONTRAT", "0", "b"); }, " b", 3},
      {"a write", [&] { autre->Put("CONTRAT", "0", "b"), store->Put("PAYS", "1", "p"); }, " b", 4},
      {"a line cut", [&] { serveur_.CouperTout(), autre->Put("CONTRAT", "0", "b"); }, " b", 3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    autre->Put("CONTRAT", "0", "a");
    const long avant = store->Voyages();
    std::string lus;
    std::string texte;
    {
      data::Route route(*store);
      route.AnnoncerBloc();
      route.Annoncer({{"CONTRAT", {"0"}, {}}});
      store->Get("CONTRAT", "0", texte);
      c.entre();
      store->EnUnBloc([&] {
        store->Get("CONTRAT", "0", texte);
        lus += " " + texte;
        store->Put("CONTRAT", "0", texte + "+");
        route.AnnoncerSuite({{"CONTRAT", {"0"}, {}}});
      });
      store->Get("CONTRAT", "0", texte);
    }
    EXPECT_EQ(lus, c.lus);
    EXPECT_EQ(" " + texte, " " + lus.substr(lus.size() - 1) + "+");
    EXPECT_EQ(store->Voyages() - avant, c.voyages);
    EXPECT_EQ(etat(*autre).substr(0, 13), "CONTRAT[0=" + texte + "]");
  }
}

TEST_F(Postgres, AQuestionByAnIndexTakesOneTrip) {
  const std::shared_ptr<PostgresStorage> store = Ouvrir();
  data::CItem contrat;
  contrat.Set(data::Contrat::CongesReportesSur, "00001009");
  store->Put("CONTRAT", "00001001", contrat.Text());
  data::Db db(store);
  const long avant = store->Voyages();
  const data::CItem trouves = db.Selectionner(
      "SELECT CONTRAT AVEC 116 = \"00001009\" OR AVEC 116 = \"00001008\"", "CONTRAT", "0");
  EXPECT_EQ(trouves.Text(), "00001001");
  EXPECT_LE(store->Voyages() - avant, 2);  // one for each side of the OR
}

// More than comes in one trip: in pages, of one state.
TEST_F(Postgres, ALongScanSeesOneState) {
  const auto store = Ouvrir();
  const auto autre = Ouvrir();
  constexpr int kNombre = 4500;
  store->EnUnBloc([&] {
    for (int i = 0; i < kNombre; ++i) store->Put("TABLES", std::to_string(100000 + i), "t");
  });
  int vus = 0;
  std::string lu;
  store->Scan("TABLES", data::KeyRange::Tout(), [&](std::string_view, std::string_view texte) {
    if (++vus == 10) autre->Put("TABLES", "104400", "u");
    EXPECT_EQ(texte, "t");
    return store->Get("TABLES", "100000", lu);
  });
  EXPECT_EQ(vus, kNombre);
  store->Get("TABLES", "104400", lu);
  EXPECT_EQ(lu, "u");
}

}  // namespace
